#pragma once

#include <array>
#include <vector>

#include "framework/prelude.h"

namespace Lexivo::Snake {

// The play field's measures on this screen, in the field's own units: (0, 0) is its centre, and it fills the screen.
class ScreenAdapt : public Component {
 public:
  // The field's size.
  static Vec2 CanvasFor(Vec2 screenPixels);

  void Refresh();

  Vec2 standard() const { return standard_; }
  Vec2 screen() const { return screen_; }  // In pixels.
  float screenWidthRate() const { return screen_.x / standard_.x; }
  Vec2 canvas() const { return canvas_; }
  // Where items come and go: a little beyond the screen.
  float top() const { return kReach * canvas_.y; }
  float bottom() const { return -top(); }
  float left() const { return -right(); }
  float right() const { return canvas_.x / 2; }
  // The centres of the lanes, and of the two wide blocks.
  const std::vector<float>& blockPosX() const { return blockPosX_; }
  std::array<float, 2> blockPosX2() const { return {-canvas_.x / 4, canvas_.x / 4}; }
  int countWordPerBar() const { return kLanes; }

  Vec2 GetTopPosFixedX(int lane) const { return {blockPosX_.at(lane), top()}; }
  Vec2 GetRandomTopPosFixedX() const { return GetTopPosFixedX(Random::Int(0, kLanes)); }

  static constexpr int kLanes = 4;

 private:
  static constexpr float kReach = 0.55f;

  void WhenCreated() override { Refresh(); }

  Vec2 standard_{1}, screen_{1}, canvas_{1};
  std::vector<float> blockPosX_;
};

// Stretches its node, once, as the field is stretched from the standard size.
class ItemFixedSize : public Component {
 public:
  enum class FixType { Width, Height, Both };

  explicit ItemFixedSize(FixType fixType = FixType::Both) : type(fixType) {}

  FixType type;

 private:
  void WhenStarted() override;
};

}  // namespace Lexivo::Snake
