#pragma once

#include <string>

#include "engine/ui/label.h"
#include "framework/prelude.h"

namespace Lexivo {

// A toast: fades away over its duration, then destroys itself.
class Message : public Component {
 public:
  static Message& Create(Node& parent, const Template<Message>& from, const std::string& message, float duration);

  const std::string& message() const { return text->text(); }
  void setMessage(const std::string& message);

  float duration = 3;
  Ref<Label> emptyText;  // Unseen: it gives the background its width.
  Ref<Label> text;
  Ref<Graphic> image;

 private:
  void WhenStarted() override;
};

}  // namespace Lexivo
