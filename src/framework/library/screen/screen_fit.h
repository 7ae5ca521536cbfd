#pragma once

#include "framework/prelude.h"

namespace BaseFramework {

enum class FitType { ChangeScale, ChangeSize, WidthScale, HeightScale, WidthSize, HeightSize };

// Scales or resizes its node, when created, by how the screen differs from the ideal one.
class ScreenFit : public Component {
 public:
  void WhenCreated() override { Fit(); }
  void Fit();

  // 0 follows the width, 1 the height.
  float matchWidthOrHeight = 0.5f;
  // Lets the screen's stretch type choose matchWidthOrHeight.
  bool isAuto = true;
  FitType fitType = FitType::ChangeScale;
};

// Marks a node; it has no behaviour.
class ScreenFitSpecific : public Component {};

}  // namespace BaseFramework
