/*
 * Turns encoded files or bitmaps into sprite handles whose textures hold premultiplied pixels in
 * memory; input that cannot be decoded, or that has no bytes, gives an empty handle.
 */
#include "engine/render/sprite.h"

#include "engine/render/bitmap.h"

namespace engine {

const Sprite::Data Sprite::kEmpty;

Sprite Sprite::FromEncoded(std::string name, std::string_view bytes) {
  const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
  return bitmap ? FromBitmap(std::move(name), *bitmap) : Sprite();
}

Sprite Sprite::FromBitmap(std::string name, const Bitmap& bitmap) {
  if (bitmap.bytes().empty()) return {};
  std::vector<std::uint8_t> pixels(bitmap.bytes().begin(), bitmap.bytes().end());
  if (bitmap.hasAlpha()) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
      for (std::size_t channel = i; channel < i + 3; ++channel) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
        // 100. Alpha itself stays as it is.
        pixels[channel] = (pixels[channel] * pixels[i + 3] + 127) / 255;
      }
    }
  }
  const PixelFormat format = bitmap.hasAlpha() ? PixelFormat::Color : PixelFormat::OpaqueColor;
  return Sprite(std::make_shared<const Data>(
      Data{.name = std::move(name),
           .size = Vec2(bitmap.width(), bitmap.height()),
           .texture = Texture::Make({bitmap.width(), bitmap.height(), format}, std::move(pixels))}));
}

}  // namespace engine
