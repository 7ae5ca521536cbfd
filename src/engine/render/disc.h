#pragma once

#include "engine/render/texture.h"

namespace engine {

// A distance field that falls evenly from 1 at its centre to 0 at the middle of each side: a dot of any size and
// softness. It lives until shutdown.
const Texture* DiscField();

}  // namespace engine
