/*
 * Keeps a texture's pixels in memory, where blocks of them can be replaced, or leaves them to a
 * loader that makes them afresh for each use.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::size_t Texture::Shape::ByteCount() const {
  std::size_t pixels = 0;
  // A 4 by 4 shape with 3 levels has 16 + 4 + 1 = 21 pixels, so 84 bytes at four bytes each.
  for (int level = 0; level < levels; ++level) pixels += static_cast<std::size_t>(width >> level) * (height >> level);
  return pixels * BytesPerPixel(format);
}

std::shared_ptr<Texture> Texture::Make(Shape shape, std::vector<std::uint8_t> pixels) {
  std::shared_ptr<Texture> texture(new Texture(shape));
  texture->pixels_ = std::move(pixels);
  // Pads with zeros or cuts to the shape's size, so readers can count on every level being there.
  texture->pixels_.resize(shape.ByteCount());
  return texture;
}

std::shared_ptr<Texture> Texture::MakeLazy(Shape shape, Loader loader) {
  std::shared_ptr<Texture> texture(new Texture(shape));
  texture->loader_ = std::move(loader);
  return texture;
}

void Texture::Write(int left, int top, int width, int height, std::span<const std::uint8_t> pixels) {
  const std::size_t depth = BytesPerPixel(shape_.format);
  const std::size_t row = width * depth;
  const bool fits = std::min({left, top, width, height}) >= 0 && left + width <= shape_.width &&
                    top + height <= shape_.height && pixels.size() >= row * height;
  // With a loader there are no bytes here to write over.
  if (loader_ || !fits) throw std::invalid_argument("the block cannot be written to this texture");
  for (int y = 0; y < height; ++y) {
    std::copy_n(pixels.data() + y * row, row, pixels_.data() + ((top + y) * shape_.width + left) * depth);
  }
  ++revision_;
}

void Texture::WithPixels(const std::function<void(const std::uint8_t*)>& use) const {
  if (!loader_) return use(pixels_.data());
  const std::size_t size = shape_.ByteCount();
  const auto pixels = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  // The buffer starts uninitialised and ends with this call, so `use` must not keep the pointer.
  if (loader_({pixels.get(), size})) use(pixels.get());
}

}  // namespace engine
