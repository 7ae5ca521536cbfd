#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/font_format.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

struct GlyphField {
  Glyph glyph;  // Without its code and its place on a page.
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// A font file that turns glyphs into distance fields, at a few milliseconds each. Shared with the font baker.
class Typeface {
 public:
  // Throws std::runtime_error when the file cannot be read as a font.
  explicit Typeface(const std::string& path);

  // 0, the index of the font's mark for a missing glyph, when it has none for the character.
  unsigned IndexOf(char32_t code) const;
  GlyphField Render(unsigned index);

 private:
  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
  FT_FaceRec_* face_ = nullptr;  // Ends with the library.
};

}  // namespace engine
