/*
 * Makes text nodes in a few fixed roles and finds the label inside a finished piece. Each public
 * maker hands its role's font, size, colour and line count to AddLabel, where the caller's
 * Lettering may override size, colour, outline and alignment. Font, wrapping and line count stay
 * with the role.
 */
#include "kit/labels.h"

#include <algorithm>

namespace kit {
namespace {

constexpr float kWidth = 740;
constexpr float kLineHeight = 1.3f;  // This and the next two are fractions of the size.
constexpr float kOutlineWidth = 0.065f;
constexpr float kShrinkLimit = 0.6f;

struct Role {
  const char* font;
  float size;
  Color color;
  int lines = 1;
  bool wrap = true;
};

// A weighted brightness in which green counts most. The weights add up to 1, so white gives 1,
// while pure red reaches just 0.3 and counts as dark.
bool IsLight(Color color) { return 0.3f * color.r + 0.6f * color.g + 0.1f * color.b > 0.7f; }

Piece<Label> AddLabel(Node& parent, std::string text, const Role& role, const Lettering& lettering) {
  const float size = lettering.size.value_or(role.size);
  // The smallest size is the lesser of 34 and 60% of the size, so that small lettering can shrink
  // too: 68 may go down to 34, but 46 down to 27.6.
  const engine::TextStyle style{.font = role.font,
                                .size = size,
                                .minSize = std::min(kSmallestText, size * kShrinkLimit),
                                .alignment = lettering.align,
                                .wrap = role.wrap};
  Node& node = parent.Child("Text").Size(kWidth, size * kLineHeight * static_cast<float>(role.lines));
  auto& label = node.Add<Label>(std::move(text), style);
  label.setColor(lettering.color.value_or(role.color));
  // Reads the colour back from the label, so that one given by the caller also decides whether
  // there is an outline.
  const Color outline = lettering.outline.value_or(IsLight(label.color()) ? kNight : kNoOutline);
  if (outline.a > 0) label.outline = {outline, size * kOutlineWidth};
  return label;
}

}  // namespace

Piece<Label> Title(Node& parent, std::string text, const Lettering& lettering) {
  return AddLabel(parent, std::move(text), {"Vollkorn-ExtraBold", 68, kCream, 1, false}, lettering);
}

Piece<Label> Heading(Node& parent, std::string text, const Lettering& lettering) {
  return AddLabel(parent, std::move(text), {"Vollkorn-ExtraBold", 72, kInk}, lettering);
}

Piece<Label> Verse(Node& parent, std::string text, const Lettering& lettering) {
  return AddLabel(parent, std::move(text), {"Vollkorn-Bold", 60, kInk, 3}, lettering);
}

Piece<Label> Body(Node& parent, std::string text, const Lettering& lettering) {
  return AddLabel(parent, std::move(text), {"Lato-Bold", 46, kInk, 3}, lettering);
}

Piece<Label> Number(Node& parent, std::string text, const Lettering& lettering) {
  return AddLabel(parent, std::move(text), {"Lato-Black", 52, kWhite, 1, false}, lettering);
}

Label& LabelOf(const Node& piece) {
  // A button's own text comes before its price.
  const Node* text = piece.Find("Face/Text");
  // A ribbon has no "Face/Text", so the search starts from the piece itself and finds its title.
  return *engine::Ref<Label>((text ? *text : piece).GetInChildren<Label>());
}

}  // namespace kit
