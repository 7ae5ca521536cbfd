/*
 * Multiplies a node's scale or size by one factor, taken from the safe area in canvas units
 * against the ideal size. fitType selects the property and the axes, and nothing changes when
 * ShouldFix finds the two ratios equal.
 */
#include "framework/library/screen/screen_fit.h"

#include "framework/library/screen/canvas_scaler.h"
#include "framework/library/screen/screen_size_manager.h"

namespace BaseFramework {

// Works on the node's present values, so a second call would multiply them again.
void ScreenFit::Fit() {
  auto* screen = ScreenSizeManager::instance();
  if (!screen || !screen->ShouldFix()) return;
  // None has already returned above, so 0 here means Width.
  if (isAuto) matchWidthOrHeight = screen->GetStretchType() == StretchType::Height ? 1 : 0;
  const float c = CanvasScaler::ScaleFactor(screen->GetCanvasRealSize(), screen->GetIdealSize(), matchWidthOrHeight);
  const auto scale = [this](Vec3 by) { node().setLocalScale(node().localScale() * by); };
  const auto resize = [this](Vec2 by) { node().setSizeDelta(node().sizeDelta() * by); };
  switch (fitType) {
    case FitType::ChangeScale:
      return scale({c, c, c});
    case FitType::ChangeSize:
      return resize({c, c});
    case FitType::WidthScale:
      return scale({c, 1, 1});
    case FitType::HeightScale:
      return scale({1, c, 1});
    case FitType::WidthSize:
      return resize({c, 1});
    case FitType::HeightSize:
      return resize({1, c});
  }
}

}  // namespace BaseFramework
