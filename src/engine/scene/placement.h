#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace engine {

// Points of a rectangle, for anchors and pivots.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// The chainable calls with which templates place a node or a Piece. Lengths are in the parent's units.
template <class Self>
class Placement {
 public:
  // Puts the pivot this far from the anchor.
  Self& At(float x, float y) { return self().node().setAnchoredPosition({x, y}), self(); }
  // Along a stretched axis this is the difference from the parent's length.
  Self& Size(float width, float height) { return self().node().setSizeDelta({width, height}), self(); }
  Self& Size(float side) { return Size(side, side); }
  Self& Anchor(Vec2 point) { return Anchor(point, point); }
  Self& Anchor(Vec2 min, Vec2 max) { return self().node().setAnchors(min, max), self(); }
  Self& Pivot(Vec2 point) { return self().node().setPivot(point), self(); }
  // Fills the parent but for these margins.
  Self& Stretch(float margin = 0) { return Stretch(margin, margin, margin, margin); }
  Self& Stretch(float left, float top, float right, float bottom) {
    return Anchor(kBottomLeft, kTopRight).Margins(left, top, right, bottom);
  }
  // Keeps these distances inside the anchors.
  Self& Margins(float left, float top, float right, float bottom) {
    return self().node().setOffsets({left, bottom}, {-right, -top}), self();
  }
  Self& Scaled(float scale) { return self().node().setLocalScale(Vec3(scale)), self(); }
  Self& Scaled(float x, float y) { return self().node().setLocalScale({x, y, 1}), self(); }
  // Counter-clockwise.
  Self& Turned(float degrees) { return self().node().setLocalRotation({0, 0, degrees}), self(); }
  Self& Named(std::string name) { return self().node().setName(std::move(name)), self(); }
  Self& Inactive() { return self().node().setActive(false), self(); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace engine
