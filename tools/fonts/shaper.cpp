/*
 * Puts questions about a font to HarfBuzz by shaping one or two characters and reading the result.
 * All of them share one buffer, which Shape empties and refills, so an answer must be read before
 * the next call to Shape.
 */
#include "fonts/shaper.h"

#include <iterator>

namespace fonts {
namespace {

constexpr hb_feature_t Feature(hb_tag_t tag, bool on) {
  return {tag, on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// The engine draws one glyph for each character, whatever its neighbours.
constexpr hb_feature_t kFeatures[] = {
    Feature(HB_TAG('l', 'n', 'u', 'm'), true), Feature(HB_TAG('l', 'i', 'g', 'a'), false),
    Feature(HB_TAG('c', 'l', 'i', 'g'), false), Feature(HB_TAG('c', 'a', 'l', 't'), false)};

}  // namespace

Shaper::Shaper(const std::string& path)
    : font_(nullptr, hb_font_destroy), buffer_(hb_buffer_create(), hb_buffer_destroy) {
  hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  unitsPerEm_ = static_cast<float>(hb_face_get_upem(face));
  font_.reset(hb_font_create(face));
  // The font holds its own reference to the face, and the face to the blob, so these calls only
  // give up this function's hold on them.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

unsigned Shaper::GlyphIndex(char32_t code) {
  Shape({&code, 1});
  // After shaping, codepoint holds the glyph's index and no longer the character.
  return hb_buffer_get_glyph_infos(buffer_.get(), nullptr)[0].codepoint;
}

float Shaper::Kerning(char32_t left, char32_t right) {
  Shape(std::u32string{left, right});
  // If the font joins or splits the pair, the two positions read below would not belong to the two
  // characters.
  if (hb_buffer_get_length(buffer_.get()) != 2) return 0;
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_.get(), nullptr);
  const hb_codepoint_t first = hb_buffer_get_glyph_infos(buffer_.get(), nullptr)[0].codepoint;
  // A font may kern by the first glyph's advance or by the second's offset, so both count. With
  // 560 and 0 against a plain advance of 600, at 1000 units per em, the result is -0.04.
  const int shift = positions[0].x_advance + positions[1].x_offset - hb_font_get_glyph_h_advance(font_.get(), first);
  return static_cast<float>(shift) / unitsPerEm_;
}

float Shaper::CapHeight() {
  hb_glyph_extents_t extents{};
  hb_font_get_glyph_extents(font_.get(), GlyphIndex('H'), &extents);
  return static_cast<float>(extents.y_bearing) / unitsPerEm_;
}

void Shaper::Shape(std::u32string_view text) {
  hb_buffer_clear_contents(buffer_.get());
  // Clearing the buffer resets its content type, and hb_shape accepts only Unicode text.
  hb_buffer_set_content_type(buffer_.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
  for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer_.get(), text[i], i);
  // Set by hand, so that punctuation, which belongs to no script, is shaped by the same rules as
  // letters.
  hb_buffer_set_direction(buffer_.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer_.get(), HB_SCRIPT_LATIN);
  hb_shape(font_.get(), buffer_.get(), kFeatures, std::size(kFeatures));
}

}  // namespace fonts
