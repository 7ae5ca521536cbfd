#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/typeface.h"

namespace engine {

class Texture;

// A font of the package. It and its glyphs live until shutdown. Main thread only.
class Font {
 public:
  // An empty name gives the default font; an unknown one does so with an error line, the first time.
  // A font whose files are missing or damaged says so once, and another face or blank glyphs stand in.
  static Font& Named(const std::string& name);
  static const Texture& Page(const Glyph& glyph);

  explicit Font(std::string name);

  float capHeight() const { return capHeight_; }
  // A glyph that was not baked is made now. One that the font lacks comes from the default font, or is a mark.
  const Glyph& GlyphFor(char32_t code);
  float Kerning(char32_t left, char32_t right) const;

 private:
  // False, having taken nothing, when the bytes are cut short or damaged.
  bool ReadBaked(std::string_view bytes);
  Glyph Make(char32_t code);
  // Null when the font file cannot be read.
  Typeface* typeface();

  std::string name_;
  float capHeight_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::vector<KerningPair> kerning_;
  std::unique_ptr<Typeface> typeface_;
  bool hasNoFace_ = false;
};

}  // namespace engine
