#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/typeface.h"

namespace engine {

class Texture;

// A font of the package. It and its glyphs live until shutdown. Main thread only.
class Font {
 public:
  // An empty name gives the default font; an unknown one does so with an error line.
  // Throws std::runtime_error when the package's fonts are missing or damaged.
  static Font& Named(const std::string& name);
  static const Texture& Page(const Glyph& glyph);

  explicit Font(std::string name);

  float capHeight() const { return capHeight_; }
  // A glyph that was not baked is made now. One that the font lacks comes from the default font, or is a mark.
  const Glyph& GlyphFor(char32_t code);
  float Kerning(char32_t left, char32_t right) const;

 private:
  Glyph Make(char32_t code);
  Typeface& typeface();

  std::string name_;
  float capHeight_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::vector<KerningPair> kerning_;
  std::unique_ptr<Typeface> typeface_;
};

}  // namespace engine
