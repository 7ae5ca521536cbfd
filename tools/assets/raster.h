#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// Premultiplied red, green, blue and alpha, top row first.
struct Raster {
  using Pixel = std::array<std::uint8_t, 4>;

  Raster(int width, int height) : width(width), height(height), pixels(width * height) {}
  static Raster FromPng(const std::string& file);

  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[y * width + x]; }
  // Copies `source` in, and repeats its outermost pixels `margin` times all round.
  void Paste(const Raster& source, int left, int top, int margin);
  Raster Halved() const;

  int width;
  int height;
  std::vector<Pixel> pixels;
};

// Writes the raster, followed by ever smaller levels of it, as one Zstandard frame a level. That unpacks several times
// faster than a PNG or JPEG file, and straight into the form that is drawn; and a small window, which needs no finer
// level than the second, skips the first frame without unpacking it.
void WritePage(const std::string& file, Raster raster, int levels);

void WriteFile(const std::string& file, const std::string& bytes);

}  // namespace assets
