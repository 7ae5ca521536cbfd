#pragma once

#include <string>

#include "engine/scene/placement.h"

namespace engine {

// All that decides where a text's glyphs go. Lengths are in the units of the text's node.
struct TextStyle {
  // A font of the package, by its file name without the extension. Empty for the package's default font.
  std::string font;
  float size = 40;
  // Above zero, a text that does not fit shrinks, at most to this size.
  float minSize = 0;
  // kLeft, kTopLeft and so on. Lines are centred on their capitals, and a lone character on its ink.
  Vec2 alignment = kCenter;
  // A rectangle without width neither wraps nor shrinks its text.
  bool wrap = true;
  float lineSpacing = 1;    // At 1, lines are 1.2 sizes apart.
  float letterSpacing = 0;  // As a fraction of the size.
  // Reads <color=#RRGGBB> or <color=#RRGGBBAA> to </color>, and <link=id> to </link>, which is underlined.
  bool richText = true;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
