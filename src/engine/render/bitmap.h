#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

// A picture in memory. Pixel (0, 0) is the bottom left one. Usable from any thread.
class Bitmap {
 public:
  Bitmap() = default;
  // Black, and transparent if it has alpha. Without alpha every pixel stays opaque whatever is written to it.
  Bitmap(int width, int height, bool hasAlpha = true);

  // From a PNG or JPEG file's bytes; none when they are neither, are damaged or describe an absurdly large picture.
  static std::optional<Bitmap> Decode(std::string_view encoded);
  // Both are empty for a picture without pixels.
  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 90) const;

  int width() const { return width_; }
  int height() const { return height_; }
  bool hasAlpha() const { return hasAlpha_; }

  // Outside the picture, reading gives the nearest pixel and writing does nothing.
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  // Bilinear, at fractions of the width and height; (x / width, y / height) is exactly pixel (x, y).
  Color Sample(float u, float v) const;

  // Red, green, blue and alpha, not premultiplied, top row first.
  std::span<std::uint8_t> bytes() { return bytes_; }
  std::span<const std::uint8_t> bytes() const { return bytes_; }

 private:
  std::size_t Offset(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  bool hasAlpha_ = true;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
