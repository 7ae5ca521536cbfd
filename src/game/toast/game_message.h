#pragma once

#include <string>

#include "framework/prelude.h"

namespace Lexivo {

class Message;

// Shows one toast at a time.
class GameMessage : public Component {
 public:
  void ShowMessage(const std::string& message, float duration = 3);

  Template<Message> messagePrefab;

 private:
  Ref<Message> lastItem_;
};

void BuildGameMessage(Node& root);

}  // namespace Lexivo
