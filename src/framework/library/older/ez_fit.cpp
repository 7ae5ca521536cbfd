/*
 * Sets a node's scale or size from the screen's shape when the component is created. fixType picks
 * the branch: Self only rescales the node, while the width and height fits both start from
 * UsableHeight, which reads the canvas size.
 */
#include "framework/library/older/ez_fit.h"

#include <algorithm>

#include "engine/core/screen.h"

namespace Lexivo {
namespace {

constexpr float kHomeBarRatio = 0.46182266f;
constexpr float kHomeBarHeight = 70;

float ScreenRatio() { return Screen::Size().x / Screen::Size().y; }

}  // namespace

void EzFit::WhenCreated() {
  switch (fixType) {
    case FitType::Self:
      // Shrinks on screens narrower than 9:16 and never enlarges: a ratio of 0.45 gives a factor
      // of 0.8, and 0.75 is capped at 1.
      return node().setLocalScale(node().localScale() * std::min(ScreenRatio() * 16 / 9, 1.f));
    case FitType::width:
      return FitWidth();
    case FitType::Height:
      return FitHeight();
  }
}

float EzFit::UsableHeight() const {
  const Vec2 canvas = canvasScaler ? canvasScaler->CanvasSize() : Screen::CanvasSize();
  // Caps the height at twice the width: a 720 x 1560 canvas counts as 1440.
  return std::min(canvas.y, 2 * canvas.x) - heightOffset;
}

void EzFit::FitWidth() {
  if (useScale) return node().setLocalScale(Vec3(widthProportion));
  node().Size(node().sizeDelta().x * widthProportion, UsableHeight());
}

void EzFit::FitHeight() {
  float height = UsableHeight() * heightProportion;
  if (useScale) {
    // The scale branch ignores maxHeight and the home bar, and a node without height is left alone
    // to avoid dividing by zero.
    if (node().size().y > 0) node().Scaled(height / node().size().y);
    return;
  }
  if (maxHeight != 0) height = std::min(height, maxHeight);
  const bool hasHomeBar = isFitIphoneXBottom && ScreenRatio() == kHomeBarRatio;
  node().Size(node().sizeDelta().x, hasHomeBar ? height + kHomeBarHeight : height);
  if (hasHomeBar && !isBg) node().setOffsets(node().offsetMin() + Vec2(0, kHomeBarHeight), node().offsetMax());
}

}  // namespace Lexivo
