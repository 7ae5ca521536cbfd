/*
 * Sizes the field as the mean of two fits to the standard, one by height and one by width, and
 * spaces the lanes evenly across it.
 */
#include "modes/snake/screen_adapt.h"

#include "engine/core/screen.h"
#include "modes/snake/snake_controller.h"

namespace Lexivo::Snake {

Vec2 ScreenAdapt::CanvasFor(Vec2 screenPixels) {
  const Vec2 standard = Screen::kReferenceSize;
  const float aspect = screenPixels.x / screenPixels.y;
  // For a standard of 1000 by 2000 and an aspect of 0.6: (1000 + 1200) / 2 = 1100 by (2000 + 1667)
  // / 2 = 1833, which is 0.6 again.
  return (standard + Vec2(aspect * standard.y, standard.x / aspect)) / 2.f;
}

void ScreenAdapt::Refresh() {
  standard_ = Screen::kReferenceSize;
  screen_ = Screen::Size();
  canvas_ = CanvasFor(screen_);
  blockPosX_.clear();
  const float laneWidth = canvas_.x / kLanes;
  for (int lane = 0; lane < kLanes; ++lane)
    blockPosX_.push_back(left() + (static_cast<float>(lane) + 0.5f) * laneWidth);
}

void ItemFixedSize::WhenStarted() {
  const ScreenAdapt& field = *Controller().screenAdapt;
  Vec2 stretch = field.canvas() / field.standard();
  if (type == FixType::Width) stretch.y = 1;
  if (type == FixType::Height) stretch.x = 1;
  node().setSize(node().size() * stretch);
  Remove();
}

}  // namespace Lexivo::Snake
