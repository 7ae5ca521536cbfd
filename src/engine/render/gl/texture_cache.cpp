#include "engine/render/gl/texture_cache.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/pixel_strips.h"

namespace engine::gl {
namespace {

void Upload(const Texture& texture) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum channels = texture.shape().format == PixelFormat::DistanceField ? GL_RED : GL_RGBA;
  ForEachStrip(texture, [&](const PixelStrip& strip) {
    glTexSubImage2D(GL_TEXTURE_2D, strip.level, 0, strip.top, strip.width, strip.height, channels, GL_UNSIGNED_BYTE,
                    strip.pixels);
  });
}

}  // namespace

void TextureCache::Bind(int unit, const Texture& texture) {
  Copy& copy = copies_[&texture];
  const bool isNew = !copy.id;
  if (isNew) glGenTextures(1, &copy.id);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, copy.id);
  if (isNew) {
    copy.original = texture.weak_from_this();
    Allocate(texture.shape());
  }
  if (std::exchange(copy.revision, texture.revision()) != texture.revision()) Upload(texture);
}

void TextureCache::FreeEnded() {
  std::erase_if(copies_, [](const auto& entry) {
    const Copy& copy = entry.second;
    if (!copy.original.expired()) return false;
    glDeleteTextures(1, &copy.id);
    return true;
  });
}

void TextureCache::Allocate(const Texture::Shape& shape) const {
  const GLenum storage = shape.format == PixelFormat::DistanceField ? GL_R8 : GL_RGBA8;
  glTexStorage2D(GL_TEXTURE_2D, shape.levels, storage, shape.width, shape.height);
  const GLenum acrossLevels = blendLevels_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shape.levels > 1 ? acrossLevels : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace engine::gl
