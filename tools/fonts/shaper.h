#pragma once

#include <hb.h>

#include <memory>
#include <string>
#include <string_view>

namespace fonts {

// Asks a font's OpenType tables what FreeType alone cannot: its kerning and its lining figures. Lengths are in ems.
class Shaper {
 public:
  explicit Shaper(const std::string& path);

  // Digits are those as tall as capitals, which sit well on buttons and in counters.
  unsigned GlyphIndex(char32_t code);
  float Kerning(char32_t left, char32_t right);
  float CapHeight();

 private:
  void Shape(std::u32string_view text);

  std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> font_;
  std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer_;
  float unitsPerEm_ = 1;
};

}  // namespace fonts
