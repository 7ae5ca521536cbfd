#pragma once

#include <array>
#include <string>

namespace assets {

// What the root element of an SVG file says about its sprite. Lengths are in canvas units.
struct Drawing {
  std::string file;
  std::string name;
  float width = 0;
  float height = 0;
  float scale = 1;                // data-scale: pixels to a unit.
  std::array<float, 4> slices{};  // data-slice: left, top, right, bottom.
};

// Both throw std::runtime_error, naming the file.
Drawing ReadDrawing(const std::string& file);
void Rasterize(const std::string& converter, const Drawing& drawing, const std::string& pngFile);

}  // namespace assets
