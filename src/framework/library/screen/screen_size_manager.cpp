#include "framework/library/screen/screen_size_manager.h"

#include <algorithm>

#include "engine/core/safe_area.h"
#include "engine/core/screen.h"
#include "framework/geometry/float_extension.h"
#include "framework/library/screen/canvas_scaler.h"
#include "framework/library/screen/screen_setting.h"
#include "framework/log/log.h"

namespace BaseFramework {
namespace {

std::string Text(Vec2 v) { return fmt::format("({:.1f}, {:.1f})", v.x, v.y); }

// A relatively wider screen is fitted by its height and a narrower one by its width, whatever the orientation, so that
// a node of the ideal size always stays inside.
StretchType Stretch(float realRatio, float idealRatio) {
  if (FloatExtension::Eq(realRatio, idealRatio)) return StretchType::None;
  return realRatio > idealRatio ? StretchType::Height : StretchType::Width;
}

}  // namespace

void ScreenSizeManager::Init() {
  const auto& setting = Lexivo::ScreenSetting::instance();
  Init({setting.idealScreenSizeMin, setting.idealScreenSizeMax}, setting.defaultMatch);
}

void ScreenSizeManager::Init(Vec2 size, float match) {
  if (measurement_) return;
  const Vec2 screen = Screen::Size();
  const Vec2 safe = Screen::SafeArea().size();
  const bool portrait = screen.x <= screen.y;
  const auto [shorter, longer] = std::minmax(size.x, size.y);
  const Vec2 ideal = portrait ? Vec2(shorter, longer) : Vec2(longer, shorter);
  const float scale = CanvasScaler::ScaleFactor(screen, ideal, match);
  Log::I(this, "screensize: {0}, safeArea: {1}", Text(screen), Text(safe));
  // The ratio is taken before scaling, whose rounding would make equal ratios differ.
  measurement_ = {screen, ideal, screen / scale, safe / scale, safe != screen, Stretch(Ratio(safe), Ratio(ideal))};
}

const std::string& ScreenSizeManager::ToString() {
  if (!logString_.empty()) return logString_;
  const char* orientation = IsPortrait() ? "Portrait" : IsLandscape() ? "LandscapeLeft" : "Unknown";
  return logString_ = fmt::format(
             "screenModle:{}\n idealRatio:{}\n idealSize:{}\n screenRatio:{}\n screenSize{}"
             "\n canvasRealRatio:{}\n canvasRealSize:{}",
             orientation, GetIdealRatio(), Text(GetIdealSize()), GetScreenRatio(), Text(GetScreenSize()),
             GetCanvasRealRatio(), Text(GetCanvasRealSize()));
}

const ScreenSizeManager::Measurement& ScreenSizeManager::Measured() {
  Init();
  return *measurement_;
}

}  // namespace BaseFramework
