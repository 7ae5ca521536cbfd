#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

// Lengths are in the node's units at the style's size, and shrink with the text. Together the effects reach at most
// about a sixth of the size beyond the letters. All of them fade with the label's alpha.
struct TextOutline {
  Color color{0, 0, 0, 1};
  float width = 0;
  bool enabled = true;
};

struct TextGlow {
  Color color;
  float power = 0;  // From 0, none, to 1.
};

// A copy of the outlined text behind it: a shadow.
struct TextUnderlay {
  Color color{0, 0, 0, 0};
  Vec2 offset{0};
  float dilation = 0;  // From -1, gone, over 0, the letters' own shape, to 1, as fat as can be.
  float softness = 0;  // From 0 to 1.
};

// Shows a text in its node's rectangle, crisp at any scale. It lays out only after its text, style or size changed.
//
//   node.Add<Label>("Level 3", TextStyle{.font = "Heading", .size = 64, .minSize = 40}).outline = {kInk, 4};
class Label : public Graphic, public Measurable {
 public:
  explicit Label(std::string text = {}, TextStyle style = {}) : text_(std::move(text)), style_(std::move(style)) {}

  // UTF-8, with its tags.
  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& style);
  void setFontSize(float size);

  // As it is drawn, measured from the lower left corner of the node's rectangle.
  const TextLayout& layout() const;
  // Without shrinking: the width without wrapping, or the height when wrapped to the node's width.
  float PreferredLength(Axis axis) override;

  // The id of the link at a screen point.
  std::optional<std::string> LinkAt(Vec2 screenPoint) const;
  // Makes the label take the taps on its rectangle, and raise onLinkClick for those on links.
  void EnableLinks();

  void Draw(DrawList& list) override;
  std::string PlainText() const override;

  // Free to change at any time, or to tween with Animate::Field.
  TextOutline outline;
  TextGlow glow;
  TextUnderlay underlay;

  Event<const std::string&> onLinkClick;

 private:
  void Invalidate();

  std::string text_;
  TextStyle style_;
  mutable TextLayout layout_;
  mutable std::optional<Vec2> layoutBox_;  // What layout_ was made for; none while it is stale.
};

}  // namespace engine
