#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine::gl {

// The context's copies of textures. Those left end with the context.
class TextureCache {
 public:
  // Blending two levels hides the step between them, at twice the cost.
  explicit TextureCache(bool blendLevels) : blendLevels_(blendLevels) {}

  // Copies the pixels first if they are new or have changed.
  void Bind(int unit, const Texture& texture);
  // Call before each drawing: a new texture may have the address of one that ended.
  void FreeEnded();

 private:
  struct Copy {
    std::weak_ptr<const Texture> original;
    unsigned id = 0;
    int revision = -1;
  };

  void Allocate(const Texture::Shape& shape) const;

  bool blendLevels_;
  std::unordered_map<const Texture*, Copy> copies_;
};

}  // namespace engine::gl
