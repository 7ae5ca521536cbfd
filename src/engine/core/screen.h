#pragma once

#include "engine/core/geometry.h"

// The logical screen, fixed for a launch. Screen points are pixels from the bottom left. In the world the screen is
// kWorldHeight high with the origin at its centre.
namespace engine::Screen {

inline constexpr float kWorldHeight = 10;
inline constexpr Vec2 kReferenceSize{1080, 1920};

void SetSize(Vec2 pixels);
Vec2 Size();
// The screen in canvas units: the reference size with width and height matched equally.
Vec2 CanvasSize();
// The world length of one canvas unit.
float CanvasUnit();
Vec2 ToWorld(Vec2 screenPoint);
Vec2 FromWorld(Vec2 worldPoint);
Rect WorldRect();

}  // namespace engine::Screen
