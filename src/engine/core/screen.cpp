/*
 * Converts between pixels, canvas units and world units, deriving every scale afresh from the one
 * stored size, so a new size takes effect at once.
 */
#include "engine/core/screen.h"

#include <cmath>

#include "engine/core/static.h"

namespace engine::Screen {
namespace {

struct State {
  Vec2 size = kReferenceSize;
};
Static<State> state;

float WorldPerPixel() { return kWorldHeight / Size().y; }

float PixelsPerCanvasUnit() {
  const Vec2 ratio = Size() / kReferenceSize;
  // The geometric mean weighs both ratios equally: 4320 by 1920 pixels gives ratios 4 and 1, so 2
  // pixels a unit and a canvas of 2160 by 960.
  return std::sqrt(ratio.x * ratio.y);
}

}  // namespace

void SetSize(Vec2 pixels) { state->size = pixels; }
Vec2 Size() { return state->size; }
Vec2 CanvasSize() { return Size() / PixelsPerCanvasUnit(); }
float CanvasUnit() { return PixelsPerCanvasUnit() * WorldPerPixel(); }
Vec2 ToWorld(Vec2 screenPoint) { return (screenPoint - Size() * 0.5f) * WorldPerPixel(); }
Vec2 FromWorld(Vec2 worldPoint) { return worldPoint / WorldPerPixel() + Size() * 0.5f; }
Rect WorldRect() { return Rect::Around(Vec2(0), Size() * WorldPerPixel()); }

}  // namespace engine::Screen
