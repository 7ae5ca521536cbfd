#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// An upright rectangle; y points up.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  // The lower edges belong to the rectangle, the upper ones do not.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// Channels run from 0 to 1 and are not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

// Where a space's three axes and its origin lie in another space.
struct Affine {
  Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin{0};

  // Scales, then turns about z, x and y in that order, then moves.
  static Affine From(Vec3 position, Vec3 degrees, Vec3 scale);

  Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  Vec3 Point(Vec3 p) const { return Direction(p) + origin; }
  // A point of the z = 0 plane, projected flat.
  Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
  // The point that Point maps to `p`; the origin when this space is collapsed.
  Vec3 InversePoint(Vec3 p) const;
  Vec2 InversePoint(Vec2 p) const;
  Rect Bounds(const Rect& rect) const;

  Affine operator*(const Affine& in) const {
    return {Direction(in.x), Direction(in.y), Direction(in.z), Point(in.origin)};
  }
};

}  // namespace engine
