#pragma once

#include "engine/core/geometry.h"

namespace engine::Screen {

// The part of the screen, in pixels, that no notch or system bar covers: all of it unless the host says otherwise.
Rect SafeArea();
void SetSafeArea(const Rect& pixels);

}  // namespace engine::Screen
