/*
 * Derives a canvas size from the screen and a reference resolution, then sizes and scales the node
 * so that its height spans the world height.
 */
#include "framework/library/screen/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"

namespace BaseFramework {

float CanvasScaler::ScaleFactor(Vec2 size, Vec2 reference, float match) {
  const Vec2 ratio = size / reference;
  // Averaging logarithms makes opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, where a
  // plain mean gives 1.25.
  return std::exp2(std::lerp(std::log2(ratio.x), std::log2(ratio.y), std::clamp(match, 0.f, 1.f)));
}

Vec2 CanvasScaler::CanvasSize() const { return Screen::Size() / ScaleFactor(Screen::Size(), reference_, match_); }

void CanvasScaler::WhenAttached() {
  const Vec2 size = CanvasSize();
  node().Size(size.x, size.y).Scaled(Screen::kWorldHeight / size.y);
}

}  // namespace BaseFramework
