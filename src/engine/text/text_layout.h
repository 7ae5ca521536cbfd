#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

struct Glyph;

struct PlacedGlyph {
  const Glyph* glyph = nullptr;  // Valid until shutdown.
  Vec2 pen{0};                   // On the baseline.
  std::optional<Color> color;    // From a tag.
};

// The part of a link that lies on one line.
struct PlacedLink {
  std::string id;
  Rect area;
  Rect underline;
  std::optional<Color> color;
};

// A text set in a box whose lower left corner is the origin.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // Only those with ink.
  std::vector<PlacedLink> links;
  float fontSize = 0;  // After shrinking.
  int lineCount = 0;
  Vec2 extent{0};
  Vec2 end{0};  // The middle of the line, behind the last character.
};

// `text` is UTF-8; damaged bytes show as replacement characters. A side of the box that is zero sets no limit.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);
// Where the glyphs' ink lies in the layout's box: tighter than the advances, which leave room beside some letters.
// Empty when nothing has ink.
Rect InkBounds(const TextLayout& layout);

}  // namespace engine
