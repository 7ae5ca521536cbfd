/*
 * Keeps a GL copy of each texture that is drawn, holding only the levels the present window size
 * can show. SetPixelsPerUnit records the scale, and Bind later compares each copy with it,
 * replacing copies that start at the wrong level and uploading pixels whose revision has changed.
 * FreeEnded has to run before the binds of a frame, because copies are found by the texture's
 * address.
 */
#include "engine/render/gl/texture_cache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/gl/programs.h"
#include "engine/render/pixel_strips.h"

namespace engine::gl {
namespace {

void Upload(const Texture& texture, int firstLevel) {
  // Rows are tightly packed: a one-channel row 5 wide takes 5 bytes, where the default alignment
  // would step 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum channels = texture.shape().format == PixelFormat::DistanceField ? GL_RED : GL_RGBA;
  ForEachStrip(texture, firstLevel, [&](const PixelStrip& strip) {
    glTexSubImage2D(GL_TEXTURE_2D, strip.level - firstLevel, 0, strip.top, strip.width, strip.height, channels,
                    GL_UNSIGNED_BYTE, strip.pixels);
  });
}

}  // namespace

// Sampling picks a level by the texels that fall on a pixel, plus the bias. Without blending it takes the nearest
// level, and with blending the two about it.
int FinestLevelShown(const Texture::Shape& shape, float pixelsPerUnit, bool blendLevels) {
  if (shape.levels < 2 || shape.texelsPerUnit <= 0 || pixelsPerUnit <= 0) return 0;
  // With 2 texels and 0.5 pixels to a unit, detail is log2(4) - 0.45 = 1.55: blending starts from
  // level 1, while the nearest level is 2. Magnified textures come out negative and are clamped to
  // 0.
  const float detail = std::log2(shape.texelsPerUnit / pixelsPerUnit) + kLevelBias;
  const int level = static_cast<int>(std::floor(blendLevels ? detail : detail + 0.5f));
  return std::clamp(level, 0, shape.levels - 1);
}

void TextureCache::SetPixelsPerUnit(float pixels) {
  if (pixels == pixelsPerUnit_) return;
  pixelsPerUnit_ = pixels;
  ExpectLevels(
      [pixels, blend = blendLevels_](const Texture::Shape& shape) { return FinestLevelShown(shape, pixels, blend); });
}

void TextureCache::Bind(int unit, const Texture& texture) {
  Copy& copy = copies_[&texture];
  const int firstLevel = FinestLevelShown(texture.shape(), pixelsPerUnit_, blendLevels_);
  // Storage from glTexStorage2D cannot be resized, so other levels need a new texture. Resetting
  // the copy also resets its revision, which brings on the upload below.
  if (copy.id && copy.firstLevel != firstLevel) {
    glDeleteTextures(1, &copy.id);
    copy = {};
  }
  const bool isNew = !copy.id;
  if (isNew) glGenTextures(1, &copy.id);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, copy.id);
  if (isNew) {
    copy.original = texture.weak_from_this();
    copy.firstLevel = firstLevel;
    Allocate(texture.shape(), firstLevel);
  }
  if (std::exchange(copy.revision, texture.revision()) != texture.revision()) Upload(texture, firstLevel);
}

void TextureCache::FreeEnded() {
  std::erase_if(copies_, [](const auto& entry) {
    const Copy& copy = entry.second;
    if (!copy.original.expired()) return false;
    glDeleteTextures(1, &copy.id);
    return true;
  });
}

void TextureCache::Allocate(const Texture::Shape& shape, int firstLevel) const {
  const GLenum storage = shape.format == PixelFormat::DistanceField ? GL_R8 : GL_RGBA8;
  // The copy's level 0 is the texture's firstLevel: 1024 wide with 3 levels, from level 1 on, is
  // stored as 512 wide with 2.
  const int levels = shape.levels - firstLevel;
  glTexStorage2D(GL_TEXTURE_2D, levels, storage, shape.width >> firstLevel, shape.height >> firstLevel);
  const GLenum acrossLevels = blendLevels_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? acrossLevels : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace engine::gl
