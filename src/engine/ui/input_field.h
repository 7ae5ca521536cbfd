#pragma once

#include <string>
#include <string_view>

#include "engine/input/pointer.h"
#include "engine/ui/label.h"

namespace engine {

// A box to type in. A tap on a raycast target at or below its node gives it the keyboard, a touch elsewhere takes that
// away. Typing goes on at the end of the text; when the text outgrows its label, the end is what shows.
class InputField : public Component, public PointerHandler {
 public:
  const std::string& text() const { return text_; }
  // Keeps to the same rules as typing.
  void setText(std::string_view text);
  bool focused() const { return focused_; }
  void setFocused(bool focused);

  void OnPointerClick(const PointerEvent&) override { setFocused(true); }
  void WhenActivated() override { Show(); }
  void EachFrame() override;
  void WhenDeactivated() override { setFocused(false); }

  Ref<Label> label;        // Shows the text; the field adds the caret below it.
  Ref<Label> placeholder;  // Optional; shows while there is no text.
  int characterLimit = 0;  // None when zero.
  bool multiLine = true;   // Otherwise Enter ends the typing.

  Event<const std::string&> onValueChanged;

 private:
  std::string Edited(std::string_view text, std::string_view keys) const;
  void Change(std::string text);
  void Show();
  void PlaceCaret();

  std::string text_;
  bool focused_ = false;
  double blinkStart_ = 0;
  Ref<Graphic> caret_;
};

}  // namespace engine
