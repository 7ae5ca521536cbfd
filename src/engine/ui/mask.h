#pragma once

#include "engine/scene/node.h"

namespace engine {

// Clips the drawing and the touches of its node's descendants to the node's rectangle.
class Mask : public Component {};

}  // namespace engine
