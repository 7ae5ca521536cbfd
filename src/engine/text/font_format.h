#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/core/geometry.h"

// What tools/fonts writes into the package's font folder, and the engine reads:
//   index        the fonts' names, one a line, the default first
//   atlas        an AtlasHeader, then the distance fields of all baked glyphs, one byte a pixel, top row first: a
//                level kAtlasSide wide and as high as the header says, then one of half its width and height
//   NAME.glyphs  a FontHeader, its Glyphs, then its KerningPairs in ascending order, as they lie in memory
//   NAME.ttf     the font itself, for the glyphs that were not baked
// Lengths are in ems unless they are said to be pixels.
namespace engine {

inline constexpr int kAtlasSide = 2048;
inline constexpr int kAtlasLevels = 2;
// Fields stay sharp when stretched, so text needs no more than this to look in a small window as it does in a window
// of the canvas's size: a window of half that size samples only the second level.
inline constexpr float kAtlasTexelsPerUnit = 1;
inline constexpr int kPixelsPerEm = 72;
// How many pixels from a glyph's edge, where its field is a half, the field reaches 0 outside and 1 inside.
inline constexpr int kFieldSpread = 14;

// The height is even, so that the second level has half as many rows.
struct AtlasHeader {
  std::uint32_t height = 0;
};

constexpr std::size_t AtlasPixels(int height) {
  return std::size_t{kAtlasSide} * height + std::size_t{kAtlasSide / 2} * (height / 2);
}

struct FontHeader {
  float capHeight = 0;
  std::uint32_t glyphCount = 0;
  std::uint32_t kerningCount = 0;
};

struct Glyph {
  char32_t code = 0;
  float advance = 0;
  Rect quad;               // From the pen, with the spread around the ink. Empty without ink.
  Rect uv;                 // `min` is the top left corner.
  std::uint32_t page = 0;  // 0 is the baked atlas.

  bool hasInk() const { return quad.max.x > quad.min.x; }
};

struct KerningPair {
  char32_t left = 0;
  char32_t right = 0;
  float shift = 0;
};

// Finds room on a square page, row by row. It wastes least when the tallest glyphs come first.
class ShelfPacker {
 public:
  struct Spot {
    int left, top;
  };

  explicit ShelfPacker(int side) : side_(side) {}

  // None when the page is full.
  std::optional<Spot> Place(int width, int height) {
    if (left_ + width > side_) left_ = 0, top_ = bottom_;
    if (width > side_ || top_ + height > side_) return std::nullopt;
    const Spot spot{left_, top_};
    left_ += width;
    if (top_ + height > bottom_) bottom_ = top_ + height;
    return spot;
  }

  // The rows that hold something.
  int usedHeight() const { return bottom_; }

  // On a page that is cut to `pageHeight` rows, or else square.
  Rect Uv(Spot spot, int width, int height, std::optional<int> pageHeight = std::nullopt) const {
    const Vec2 page(static_cast<float>(side_), static_cast<float>(pageHeight.value_or(side_)));
    const Vec2 corner(spot.left, spot.top);
    return {corner / page, (corner + Vec2(width, height)) / page};
  }

 private:
  int side_;
  int left_ = 0, top_ = 0, bottom_ = 0;
};

}  // namespace engine
