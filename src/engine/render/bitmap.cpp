/*
 * Keeps a picture as four bytes per pixel with the top row first, while its coordinates count from
 * the bottom left; Offset converts between the two. The stb libraries read and write the same
 * layout, so Decode and the encoders pass the bytes on as they are. Sample blends what Pixel
 * returns and leaves the edges to its clamping.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
// Pictures may come from the network, and a few bytes can claim any size.
constexpr int kLargestDecodedSide = 8192;

// The signature is checked because stb_image would accept other formats too.
bool IsPngOrJpeg(std::string_view bytes) { return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8"); }

// The encoder may hand over one file in several pieces, so each is added to the end.
void Append(void* text, void* bytes, int size) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), size);
}

Color Mix(Color from, Color to, float t) {
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}

}  // namespace

// A negative side counts as 0. The buffer's size uses the members, not the arguments, so they must
// stay declared before bytes_.
Bitmap::Bitmap(int width, int height, bool hasAlpha)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      hasAlpha_(hasAlpha),
      bytes_(static_cast<std::size_t>(width_) * height_ * kChannels) {
  if (hasAlpha) return;
  for (std::size_t i = 3; i < bytes_.size(); i += kChannels) bytes_[i] = 255;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded) {
  if (!IsPngOrJpeg(encoded) || encoded.size() > INT_MAX) return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(encoded.data());
  const int size = static_cast<int>(encoded.size());
  int width = 0, height = 0, channels = 0;
  // Reads only the file's header, so that an oversized picture is refused before its pixels take
  // memory. The largest allowed needs 8192 * 8192 * 4 bytes, or 256 MiB.
  if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return std::nullopt;
  if (std::max(width, height) > kLargestDecodedSide) return std::nullopt;

  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(data, size, &width, &height, &channels, kChannels), stbi_image_free);
  if (!pixels) return std::nullopt;
  // This is the file's own channel count, though the pixels always arrive with four: 2 is grey
  // with alpha, 4 is colour with alpha.
  const bool hasAlpha = channels == 2 || channels == 4;
  Bitmap bitmap(width, height, hasAlpha);
  std::copy_n(pixels.get(), bitmap.bytes_.size(), bitmap.bytes_.data());
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  std::string encoded;
  if (!bytes_.empty()) stbi_write_png_to_func(Append, &encoded, width_, height_, kChannels, bytes_.data(), 0);
  return encoded;
}

std::string Bitmap::EncodeJpeg(int quality) const {
  std::string encoded;
  if (!bytes_.empty()) stbi_write_jpg_to_func(Append, &encoded, width_, height_, kChannels, bytes_.data(), quality);
  return encoded;
}

Color Bitmap::Pixel(int x, int y) const {
  // Without pixels the upper bounds below would be -1, which clamp does not allow.
  if (bytes_.empty()) return {0, 0, 0, 0};
  const std::uint8_t* pixel = &bytes_[Offset(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1))];
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::uint8_t pixel[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(hasAlpha_ ? color.a : 1)};
  std::ranges::copy(pixel, &bytes_[Offset(x, y)]);
}

Color Bitmap::Sample(float u, float v) const {
  const float x = u * width_, y = v * height_;
  // With a width of 4, u = 0.375 gives x = 1.5, an even mix of pixels 1 and 2. Floor, unlike a
  // bare cast, keeps the fraction positive left of the picture.
  const int left = static_cast<int>(std::floor(x)), bottom = static_cast<int>(std::floor(y));
  const auto inRow = [&](int row) { return Mix(Pixel(left, row), Pixel(left + 1, row), x - left); };
  return Mix(inRow(bottom), inRow(bottom + 1), y - bottom);
}

std::size_t Bitmap::Offset(int x, int y) const {
  // In a picture 2 wide and 3 high, pixel (1, 0) lies at (2 * 2 + 1) * 4 = 20, the last of the
  // six.
  return (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * kChannels;
}

}  // namespace engine
