/*
 * Computes rectangle overlaps and the forward and inverse mappings of Affine, choosing a cheaper
 * or safer path where the input allows it.
 */
#include "engine/core/geometry.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace engine {

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 low = glm::max(min, other.min);
  // Raising the upper corner to at least the lower one gives rectangles that do not meet a size of
  // zero, never a negative one: x spans 0 to 2 and 5 to 7 give 5 to 5.
  return {low, glm::max(low, glm::min(max, other.max))};
}

Affine Affine::From(Vec3 position, Vec3 degrees, Vec3 scale) {
  // Unturned and flat transforms skip the quaternion work below, and an unturned one needs no
  // trigonometry either.
  if (degrees == Vec3(0)) return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};
  const Vec3 angle = glm::radians(degrees);
  if (angle.x == 0 && angle.y == 0) {
    const float cos = std::cos(angle.z), sin = std::sin(angle.z);
    return {Vec3(cos, sin, 0) * scale.x, Vec3(-sin, cos, 0) * scale.y, {0, 0, scale.z}, position};
  }
  const glm::mat3 turn =
      glm::mat3_cast(glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
                     glm::angleAxis(angle.z, Vec3(0, 0, 1)));
  return {turn[0] * scale.x, turn[1] * scale.y, turn[2] * scale.z, position};
}

Vec3 Affine::InversePoint(Vec3 p) const {
  const glm::mat3 axes(x, y, z);
  // A space flattened along one axis, such as one with a z scale of 0, has no 3D inverse, but its
  // x and y can often still be recovered.
  if (glm::determinant(axes) == 0) return {InversePoint(Vec2(p)), 0};
  return glm::inverse(axes) * (p - origin);
}

Vec2 Affine::InversePoint(Vec2 p) const {
  const glm::mat2 axes{Vec2(x), Vec2(y)};
  if (glm::determinant(axes) == 0) return Vec2(0);
  return glm::inverse(axes) * (p - Vec2(origin));
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.size();
  // Each axis adds the absolute reach of its side, so no corner needs visiting: a 2 by 1 rectangle
  // turned by 90 degrees gives (0, 2) + (1, 0), a box 1 wide and 2 high.
  return Rect::Around(Point(rect.center()), glm::abs(Vec2(x) * size.x) + glm::abs(Vec2(y) * size.y));
}

}  // namespace engine
