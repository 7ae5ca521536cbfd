#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine::gl {

// The finest level of `shape` that sampling picks for a sprite shown at its own size, in a window of `pixelsPerUnit`.
int FinestLevelShown(const Texture::Shape& shape, float pixelsPerUnit, bool blendLevels);

// The context's copies of textures. Those left end with the context.
class TextureCache {
 public:
  // Blending two levels hides the step between them, at twice the cost.
  explicit TextureCache(bool blendLevels) : blendLevels_(blendLevels) {}

  // Copies the pixels first if they are new or have changed, or if the window needs other levels of them.
  void Bind(int unit, const Texture& texture);
  // Call before each drawing: a new texture may have the address of one that ended.
  void FreeEnded();
  // Before drawing, the window's pixels to a canvas unit. A copy leaves out the levels finer than any that sampling
  // picks at this size, which on a software renderer keeps three quarters of a page out of memory in a half-size
  // window.
  // It also tells pages of sprites which levels to unpack ahead.
  void SetPixelsPerUnit(float pixels);

 private:
  struct Copy {
    std::weak_ptr<const Texture> original;
    unsigned id = 0;
    int revision = -1;
    int firstLevel = 0;
  };

  void Allocate(const Texture::Shape& shape, int firstLevel) const;

  bool blendLevels_;
  float pixelsPerUnit_ = 0;
  std::unordered_map<const Texture*, Copy> copies_;
};

}  // namespace engine::gl
