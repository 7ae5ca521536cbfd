#pragma once

#include <optional>
#include <string>

#include "engine/ui/label.h"
#include "kit/theme.h"

// Each of these adds a child "Text" to `parent`. A text wraps in its rectangle, then shrinks; set that with Size or
// Stretch. At first it is 740 wide, as is the inside of a card, and one line high (Body and Verse: three lines).
namespace kit {

using engine::Label;
using engine::Node;
using engine::Piece;

inline constexpr Color kNoOutline{0, 0, 0, 0};

// Departures from a label's usual look.
struct Lettering {
  std::optional<float> size = std::nullopt;
  std::optional<Color> color = std::nullopt;
  // Unless given, a light text has a dark outline, to stand on any scenery, and a dark text has none.
  std::optional<Color> outline = std::nullopt;
  engine::Vec2 align = engine::kCenter;
};

// A screen's title: cream Vollkorn, 68, on one line.
Piece<Label> Title(Node& parent, std::string text, const Lettering& lettering = {});
// A heading on paper: ink Vollkorn, 72.
Piece<Label> Heading(Node& parent, std::string text, const Lettering& lettering = {});
// Scripture and questions: ink Vollkorn, 60.
Piece<Label> Verse(Node& parent, std::string text, const Lettering& lettering = {});
// Sentences: ink Lato, 46.
Piece<Label> Body(Node& parent, std::string text, const Lettering& lettering = {});
// Amounts, letters and short captions: white Lato Black, 52, on one line.
Piece<Label> Number(Node& parent, std::string text, const Lettering& lettering = {});

// The text of a piece such as a button or a ribbon. Throws when it has none.
Label& LabelOf(const Node& piece);

}  // namespace kit
