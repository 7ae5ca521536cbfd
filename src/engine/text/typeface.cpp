/*
 * Reads a font with FreeType and renders its glyphs as distance fields, measured in ems. The
 * constructor fixes the pixel size and the field's spread, on which later renders depend; IndexOf
 * then gives the index that Render takes.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>

#include <algorithm>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace engine {
namespace {

constexpr float kFixedOne = 65536;

}  // namespace

Typeface::Typeface(const std::string& path) : library_(nullptr, FT_Done_FreeType) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
  // Owned from here on, so the throw below still releases the library, and the face with it.
  library_.reset(library);
  if (FT_New_Face(library, path.c_str(), 0, &face_) != 0 || FT_Set_Pixel_Sizes(face_, 0, kPixelsPerEm) != 0) {
    throw std::runtime_error("Cannot read the font " + path);
  }
  FT_Property_Set(library, "sdf", "spread", &kFieldSpread);
}

unsigned Typeface::IndexOf(char32_t code) const { return FT_Get_Char_Index(face_, code); }

GlyphField Typeface::Render(unsigned index) {
  GlyphField field;
  if (FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return field;
  const FT_GlyphSlot slot = face_->glyph;
  field.glyph.advance = static_cast<float>(slot->linearHoriAdvance) / kFixedOne / kPixelsPerEm;
  // A glyph without an outline, such as a space, keeps its advance and has no pixels.
  if (slot->outline.n_points == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return field;

  field.width = static_cast<int>(slot->bitmap.width);
  field.height = static_cast<int>(slot->bitmap.rows);
  for (int row = 0; row < field.height; ++row) {
    std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, field.width, std::back_inserter(field.pixels));
  }
  // The lower left corner, counted from the baseline: a top of 30 and a height of 40 give -10.
  const Vec2 corner(slot->bitmap_left, slot->bitmap_top - field.height);
  constexpr float kPixel = 1.f / kPixelsPerEm;
  field.glyph.quad = {corner * kPixel, (corner + Vec2(field.width, field.height)) * kPixel};
  return field;
}

}  // namespace engine
