#pragma once

#include <optional>
#include <string>

#include "framework/singleton/framework_singleton.h"

namespace BaseFramework {

enum class StretchType { None, Width, Height };

// Measures the screen against the ideal design size, once for a run. Ratios are width over height.
class ScreenSizeManager : public Singleton<ScreenSizeManager> {
 public:
  // With the values of ScreenSetting. Every accessor begins with it.
  void Init();
  void Init(Vec2 size, float match);

  bool ShouldFix() { return GetStretchType() != StretchType::None; }
  StretchType GetStretchType() { return Measured().stretchType; }
  // Oriented like the screen.
  Vec2 GetIdealSize() { return Measured().idealSize; }
  float GetIdealRatio() { return Ratio(GetIdealSize()); }
  // In pixels.
  Vec2 GetScreenSize() { return Measured().screenSize; }
  float GetScreenRatio() { return Ratio(GetScreenSize()); }
  // The whole screen in canvas units.
  Vec2 GetCanvasSize() { return Measured().canvasSize; }
  // Its safe area in canvas units.
  Vec2 GetCanvasRealSize() { return Measured().canvasRealSize; }
  float GetCanvasRealRatio() { return Ratio(GetCanvasRealSize()); }
  // Whether the safe area is smaller than the screen, and by how many canvas units.
  bool IsSpecificScreen() { return Measured().isSpecificScreen; }
  Vec2 GetSpecificOffset() { return GetCanvasSize() - GetCanvasRealSize(); }

  // A square screen is neither, and is measured as a portrait one.
  bool IsPortrait() { return GetScreenRatio() < 1; }
  bool IsLandscape() { return GetScreenRatio() > 1; }

  const std::string& ToString();

 private:
  struct Measurement {
    Vec2 screenSize, idealSize, canvasSize, canvasRealSize;
    bool isSpecificScreen;
    StretchType stretchType;
  };

  static float Ratio(Vec2 size) { return size.x / size.y; }
  const Measurement& Measured();

  std::optional<Measurement> measurement_;
  std::string logString_;
};

}  // namespace BaseFramework
