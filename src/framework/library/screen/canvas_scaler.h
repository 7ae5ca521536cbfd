#pragma once

#include "framework/prelude.h"

namespace BaseFramework {

// Makes its node cover the screen in units of its own choice, where a ScreenCanvas has the engine's.
class CanvasScaler : public Component {
 public:
  // `match` runs from 0, which fits the reference width to the screen, to 1, which fits the height.
  CanvasScaler(Vec2 referenceResolution, float match) : reference_(referenceResolution), match_(match) {}

  // How many times larger `size` is than `reference`: a geometric blend of the two axes.
  static float ScaleFactor(Vec2 size, Vec2 reference, float match);

  // The screen in this canvas's units.
  Vec2 CanvasSize() const;
  void WhenAttached() override;

 private:
  Vec2 reference_;
  float match_;
};

}  // namespace BaseFramework
