/*
 * Lets the player edit a text at its end and shows it through a label. Typed keys and setText both
 * pass through Edited, which filters them, and Change, which stores the result, updates the label
 * and then raises the event. While focused, EachFrame looks for a touch elsewhere before it reads
 * the keys, and places the caret last, once the label has its new text.
 */
#include "engine/ui/input_field.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr Vec2 kCaretEms{0.07f, 1.05f};
constexpr std::string_view kEllipsis = "…";

bool Overflows(std::string_view text, const Label& label) {
  const Vec2 box = label.node().size();
  const TextLayout layout = LayOutText(text, label.style(), box);
  if (!label.style().wrap && box.x > 0 && layout.extent.x > box.x) return true;
  // A single line never counts as too tall, so a low box still shows it.
  return box.y > 0 && layout.lineCount > 1 && layout.extent.y > box.y;
}

// As much of the text's end as the label holds.
std::string VisibleEnd(const std::string& text, const Label& label) {
  if (!Overflows(text, label)) return text;
  const std::u32string codes = utf8::utf8to32(text);
  const auto from = [&](std::size_t first) { return std::string(kEllipsis) + utf8::utf32to8(codes.substr(first)); };
  // Halves the range between a start that overflows and one taken to fit, at worst the ellipsis
  // alone. If the last 6 of 10 characters fit, it tries 5, 2, 3 and 4, and settles on 4. Working
  // on code points keeps a cut from splitting a character.
  std::size_t tooEarly = 0, fits = codes.size();
  while (fits - tooEarly > 1) {
    const std::size_t middle = (tooEarly + fits) / 2;
    (Overflows(from(middle), label) ? tooEarly : fits) = middle;
  }
  return from(fits);
}

}  // namespace

void InputField::setText(std::string_view text) { Change(Edited({}, text)); }

void InputField::setFocused(bool focused) {
  focused_ = focused;
  blinkStart_ = Clock::Time();
  PlaceCaret();
}

void InputField::EachFrame() {
  if (!focused_) return;
  if (const auto touch = Input::FirstTouch(); touch && touch->phase == TouchPhase::Began) {
    const Node* hit = HitTest(touch->position);
    if (!hit || !hit->IsWithin(node())) return setFocused(false);
  }
  if (const std::string& keys = Input::TypedText(); !keys.empty()) {
    const std::size_t enter = multiLine ? keys.npos : keys.find('\n');
    // What was typed before Enter still counts: "ab\ncd" adds "ab" and ends the typing.
    Change(Edited(text_, keys.substr(0, enter)));
    if (enter != keys.npos) return setFocused(false);
  }
  PlaceCaret();
}

std::string InputField::Edited(std::string_view text, std::string_view keys) const {
  std::u32string codes = utf8::utf8to32(text);
  // Only the keys need repair, as the text is empty or came out of an earlier call. They apply in
  // order, so a backspace makes room under the limit for the key after it.
  for (const char32_t key : utf8::utf8to32(utf8::replace_invalid(keys))) {
    const bool printable = key >= ' ' || (key == '\n' && multiLine);
    if (key == '\b' && !codes.empty()) codes.pop_back();
    if (printable && (characterLimit <= 0 || std::ssize(codes) < characterLimit)) codes.push_back(key);
  }
  return utf8::utf32to8(codes);
}

void InputField::Change(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // Restarts the blink in its visible half, so the caret stays in sight during typing.
  blinkStart_ = Clock::Time();
  Show();
  onValueChanged(text_);
}

void InputField::Show() {
  if (placeholder) placeholder->setEnabled(text_.empty());
  if (!label) return;
  TextStyle style = label->style();
  style.richText = false;  // What the player types is never a tag.
  style.wrap = multiLine;
  label->setStyle(style);
  label->setText(VisibleEnd(text_, *label));
}

void InputField::PlaceCaret() {
  const bool shows = focused_ && label && std::fmod(Clock::Time() - blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2;
  if (shows && !caret_) caret_ = label->node().Child("Caret").Anchor(kBottomLeft).Pivot(kLeft).Add<Image>();
  if (caret_) caret_->setEnabled(shows);
  if (!shows) return;
  const TextLayout& layout = label->layout();
  caret_->setColor(label->color());
  caret_->node().setSize(kCaretEms * layout.fontSize);
  caret_->node().At(std::min(layout.end.x, label->node().size().x), layout.end.y);
}

}  // namespace engine
