#include "game/toast/game_message.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "game/toast/message.h"
#include "game/toast/toast_place.h"

namespace Lexivo {

void GameMessage::ShowMessage(const std::string& message, float duration) {
  if (lastItem_) lastItem_->node().Inactive().Destroy();
  lastItem_ = Message::Create(node(), messagePrefab, message, duration);
  if (const ToastPlace* place = Scenes::Find<ToastPlace>()) {
    lastItem_->node().setWorldPosition(place->node().worldPosition());
  }
}

Message& Message::Create(Node& parent, const Template<Message>& from, const std::string& message, float duration) {
  Message& toast = Instantiate(from, &parent);
  toast.node().setName(from.name);
  toast.setMessage(message);
  toast.duration = duration;
  return toast;
}

void Message::setMessage(const std::string& message) {
  text->setText(message);
  emptyText->setText(message);
  const Vec2 room = text->node().size();
  emptyText->node().setSize({std::min(emptyText->PreferredLength(kHorizontal), room.x), room.y});
}

void Message::WhenStarted() {
  Animate(*this, text).Fade(0, duration).Ease(Ease::InCubic);
  Animate(*this, image).Fade(0, duration).Ease(Ease::InCubic).OnComplete([this] { node().Destroy(); });
}

}  // namespace Lexivo
