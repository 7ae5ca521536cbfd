#pragma once

#include "framework/library/screen/canvas_scaler.h"

namespace Lexivo {

// Fits its node to the screen, once, when it is created. Lengths are in canvas units.
class EzFit : public Component {
 public:
  enum class FitType { Height, width, Self };

  void WhenCreated() override;

  FitType fixType = FitType::Height;
  // Without one the engine's own canvas size counts.
  Ref<BaseFramework::CanvasScaler> canvasScaler;
  // Leaves room for the home bar of a 1125 x 2436 screen; a background only grows.
  bool isFitIphoneXBottom = false;
  bool isBg = false;
  // Changes the scale in place of the size.
  bool useScale = false;
  float heightOffset = 0;
  float heightProportion = 0;
  float maxHeight = 0;    // 0 is no limit.
  float widthOffset = 0;  // Has no effect.
  float widthProportion = 0;

 private:
  float UsableHeight() const;
  void FitWidth();
  void FitHeight();
};

}  // namespace Lexivo
