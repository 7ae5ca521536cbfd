#include "game/toast/game_message.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/toast/message.h"

namespace Lexivo {

void GameMessage::ShowMessage(const std::string& message, float duration) {
  if (lastItem_) lastItem_->node().Inactive().Destroy();
  lastItem_ = Message::Create(node(), messagePrefab, message, duration);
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
  const float width = emptyText->PreferredLength(kHorizontal);
  emptyText->node().setSize({std::min(width, room.x), width > room.x ? room.y : room.y / 2});
}

void Message::WhenStarted() {
  Animate(*this, text).Fade(0, duration).Ease(Ease::InCubic);
  Animate(*this, image).Fade(0, duration).Ease(Ease::InCubic).OnComplete([this] { node().Destroy(); });
}

}  // namespace Lexivo
