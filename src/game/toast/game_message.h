#pragma once

#include <string>

#include "framework/prelude.h"

namespace Lexivo {

class Message;
class ToastPlace;

// Shows one toast at a time: where the scene keeps a ToastPlace, else a little above the middle of the screen. While
// the place is held the newest toast waits for it, and shows for its whole duration once it is free.
class GameMessage : public Component {
 public:
  void ShowMessage(const std::string& message, float duration = 3);

  Template<Message> messagePrefab;

 private:
  void Show(const std::string& message, float duration, ToastPlace* place);
  void StopWaiting();

  Ref<Message> lastItem_;
  Ref<ToastPlace> waitingAt_;
};

void BuildGameMessage(Node& root);

}  // namespace Lexivo
