/*
 * Shows short notices that fade out, one at a time. ShowMessage either shows the toast now or, if
 * the scene's ToastPlace is held, subscribes to its freed event; Show then replaces the previous
 * toast and ties the new one to the place. Message sizes its own background and ends itself.
 */
#include "game/toast/game_message.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "game/toast/message.h"
#include "game/toast/toast_place.h"

namespace Lexivo {

void GameMessage::ShowMessage(const std::string& message, float duration) {
  // Drops a toast that is still waiting, so only the newest is shown once the place is free.
  StopWaiting();
  ToastPlace* place = Scenes::Find<ToastPlace>();
  if (!place || !place->isHeld()) return Show(message, duration, place);
  waitingAt_ = *place;
  place->freed.Subscribe(*this, [this, message, duration] {
    // Fetched first because StopWaiting clears waitingAt_.
    ToastPlace& at = *waitingAt_;
    StopWaiting();
    Show(message, duration, &at);
  });
}

void GameMessage::Show(const std::string& message, float duration, ToastPlace* place) {
  if (lastItem_) lastItem_->node().Inactive().Destroy();
  Message& toast = Message::Create(node(), messagePrefab, message, duration);
  lastItem_ = toast;
  if (!place) return;
  toast.node().setWorldPosition(place->node().worldPosition());
  place->taken.Subscribe(toast, [&toast] { toast.node().Inactive().Destroy(); });
}

void GameMessage::StopWaiting() {
  if (waitingAt_) waitingAt_->freed.Unsubscribe(*this);
  waitingAt_ = {};
}

Message& Message::Create(Node& parent, const Template<Message>& from, const std::string& message, float duration) {
  Message& toast = Instantiate(from, &parent);
  toast.node().setName(from.name);
  toast.setMessage(message);
  // WhenStarted reads this for its fades, so it must be set before the toast starts.
  toast.duration = duration;
  return toast;
}

void Message::setMessage(const std::string& message) {
  text->setText(message);
  emptyText->setText(message);
  const Vec2 room = text->node().size();
  // The background hugs a short text and stops at the text's room: with room for 920, a length of
  // 300 gives 300 and 1200 gives 920.
  emptyText->node().setSize({std::min(emptyText->PreferredLength(kHorizontal), room.x), room.y});
}

void Message::WhenStarted() {
  // The cubic ease keeps the toast readable for long: halfway through, only an eighth of the
  // opacity has gone.
  Animate(*this, text).Fade(0, duration).Ease(Ease::InCubic);
  Animate(*this, image).Fade(0, duration).Ease(Ease::InCubic).OnComplete([this] { node().Destroy(); });
}

}  // namespace Lexivo
