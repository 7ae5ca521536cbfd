#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

enum class PixelFormat {
  Color,          // Four bytes: red, green, blue and alpha, premultiplied.
  OpaqueColor,    // The same, with full alpha everywhere.
  DistanceField,  // One byte, which rises towards the inside of a shape.
};

constexpr int BytesPerPixel(PixelFormat format) { return format == PixelFormat::DistanceField ? 1 : 4; }
// A channel from 0 to 1 as a byte. Values outside, such as an overshooting tween's, are cut off.
constexpr std::uint8_t ToByte(float value) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is positive, and std::lround is a call for each channel.
  return value >= 1 ? 255 : value > 0 ? static_cast<std::uint8_t>(value * 255 + 0.5f) : 0;
}

// Pixels to draw with, top row first: texture coordinate (0, 0) is the top left corner. Always owned by a shared_ptr.
// It needs no graphics context; the back end takes a copy when it first draws it and frees that when the texture ends.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  struct Shape {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Color;
    int levels = 1;  // Each further level is half as wide and high, and follows the one before it.
    // Texels of the first level to a canvas unit, the fewest of anything drawn from it at its own size. It tells a
    // back end which levels a small window never shows; 0 keeps them all.
    float texelsPerUnit = 0;

    std::size_t ByteCount() const;
  };
  // Fills in all the bytes; false when it cannot.
  using Loader = std::function<bool(std::span<std::uint8_t> pixels)>;

  // Keeps its pixels in memory, where Write can change them. They are zero unless given.
  static std::shared_ptr<Texture> Make(Shape shape, std::vector<std::uint8_t> pixels = {});
  // Keeps nothing in memory: `loader` runs when a back end needs the pixels.
  static std::shared_ptr<Texture> MakeLazy(Shape shape, Loader loader);

  const Shape& shape() const { return shape_; }
  // Replaces a block of a texture from Make that has one level. `pixels` holds its rows without gaps.
  void Write(int left, int top, int width, int height, std::span<const std::uint8_t> pixels);

  // For back ends. The revision rises with every Write.
  int revision() const { return revision_; }
  // Hands the pixels to `use`, unless they cannot be loaded.
  void WithPixels(const std::function<void(const std::uint8_t*)>& use) const;

 private:
  explicit Texture(Shape shape) : shape_(shape) {}

  Shape shape_;
  std::vector<std::uint8_t> pixels_;
  Loader loader_;
  int revision_ = 0;
};

}  // namespace engine
