#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/texture.h"

namespace engine {

// Whole rows of one level of a texture. The pixels last only for the call that hands them over.
struct PixelStrip {
  int level = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  const std::uint8_t* pixels = nullptr;
};

// The finest level of a texture that a back end samples in the window as it is.
using LevelChooser = std::function<int(const Texture::Shape&)>;
// A back end tells which levels it will take, so that UnpackAhead knows what to unpack.
void ExpectLevels(LevelChooser choose);

// Unpacks a page of the package's sprites on another thread, from the level expected on, so that the frame that first
// draws it need not. It does nothing for other textures, for a page drawn already, or before any levels are expected.
void UnpackAhead(const Texture& texture);

// Hands over a texture's pixels from `firstLevel` on, or as many as can be loaded. A page of sprites is unpacked a few
// rows at a time, so that no second copy of it is ever in memory, and the levels before `firstLevel` are not unpacked;
// one unpacked ahead from that level or a finer one is handed over as it stands.
void ForEachStrip(const Texture& texture, int firstLevel, const std::function<void(const PixelStrip&)>& use);

}  // namespace engine
