#pragma once

#include <string>

#include "framework/prelude.h"

namespace Lexivo {

class Message;

// Shows one toast at a time: where the scene keeps a ToastPlace, else a little above the middle of the screen.
class GameMessage : public Component {
 public:
  void ShowMessage(const std::string& message, float duration = 3);

  Template<Message> messagePrefab;

 private:
  Ref<Message> lastItem_;
};

void BuildGameMessage(Node& root);

}  // namespace Lexivo
