#pragma once

#include <optional>
#include <string_view>

#include "engine/render/bitmap.h"

namespace engine {

// The pixels of one of the package's sprites, for uses outside drawing. Slow: it unpacks the sprite's whole page.
std::optional<Bitmap> ReadSpritePixels(std::string_view name);

}  // namespace engine
