/*
 * Measures what nodes cover in the world and finds places where they overlap nothing. PlaceClear
 * turns its rectangles into vertical spans, lets NearestClearPlace choose among them and moves the
 * card there. Touching counts as clear throughout, within kSlack.
 */
#include "game/guides/clear_place.h"

#include <algorithm>
#include <glm/common.hpp>
#include <vector>

namespace Lexivo {
namespace {

// A rounding's worth, so that a box set against an obstacle counts as clear of it.
constexpr float kSlack = 1e-4f;

// In the node's own units.
Rect OwnBounds(const Node& node) {
  Rect bounds = node.rect();
  for (const Node* child : node.children()) {
    if (!child->active()) continue;
    // The child's bounds come back in its own units, and its local transform takes them into this
    // node's before they are joined.
    const Rect inner =
        Affine::From(child->localPosition(), child->localRotation(), child->localScale()).Bounds(OwnBounds(*child));
    bounds = {glm::min(bounds.min, inner.min), glm::max(bounds.max, inner.max)};
  }
  return bounds;
}

bool Clear(Span a, Span b) { return a.high <= b.low + kSlack || b.high <= a.low + kSlack; }

// Zero when the spans overlap or touch; 0 to 2 and 5 to 6 are 3 apart.
float Distance(Span a, Span b) { return std::max({0.f, a.low - b.high, b.low - a.high}); }

}  // namespace

Rect DrawnBounds(const Node& node) { return node.worldTransform().Bounds(OwnBounds(node)); }

Rect DrawnBounds(const Node& node, Vec3 scale) {
  // `scale` stands in for the node's own scale, so a node in mid-animation can be measured at its
  // final size. Rotation is not applied.
  const Vec2 unit = Vec2(node.parent() ? node.parent()->worldScale() : Vec3(1)) * Vec2(scale);
  const Rect own = OwnBounds(node);
  const Vec2 at(node.worldPosition());
  return {at + own.min * unit, at + own.max * unit};
}

bool StandsClear(const Rect& box, std::span<const Rect> obstacles, float gap) {
  return std::ranges::all_of(obstacles, [&](const Rect& obstacle) {
    // Being apart along one axis is enough, so the gap has to hold only across or only up and
    // down.
    return Clear({box.min.x - gap, box.max.x + gap}, {obstacle.min.x, obstacle.max.x}) ||
           Clear({box.min.y - gap, box.max.y + gap}, {obstacle.min.y, obstacle.max.y});
  });
}

// With a box of -1 to 1, a room of 0 to 10, an obstacle at 4 to 6 and a target at 5, the places
// tried are 1, 9, 3 and 7. The last two are both 1 away, and the lower, 3, is returned.
std::optional<float> NearestClearPlace(Span box, Span room, std::span<const Span> obstacles, Span target) {
  // A nearest place has the box against an obstacle or an edge of the room.
  std::vector<float> places{room.low - box.low, room.high - box.high};
  for (const Span& obstacle : obstacles)
    places.insert(places.end(), {obstacle.low - box.high, obstacle.high - box.low});
  std::optional<float> best;
  float bestDistance = 0;
  for (const float place : places) {
    const Span at{place + box.low, place + box.high};
    // A box taller than the room fails at one end or the other wherever it is put, so the result
    // is empty.
    if (at.low < room.low - kSlack || at.high > room.high + kSlack) continue;
    if (!std::ranges::all_of(obstacles, [&](Span obstacle) { return Clear(at, obstacle); })) continue;
    const float distance = Distance(at, target);
    // Distances within kSlack count as equal, or rounding would decide between two places instead
    // of their height.
    const bool nearer = distance < bestDistance - kSlack, asNear = distance < bestDistance + kSlack;
    if (!best || nearer || (asNear && place < *best)) best = place, bestDistance = distance;
  }
  return best;
}

bool PlaceClear(Node& card, Vec3 scale, const Rect& target, std::span<const Rect> obstacles, const Rect& room,
                float margin) {
  const float gap = margin * (card.parent() ? card.parent()->worldScale().y : 1);
  const Rect drawn = DrawnBounds(card, scale);
  const Vec3 at = card.worldPosition();
  const Span across{drawn.min.x - gap, drawn.max.x + gap};

  std::vector<Span> heights;
  for (const Rect& obstacle : obstacles) {
    if (Clear(across, {obstacle.min.x, obstacle.max.x})) continue;
    // The obstacles grow by the gap and the room shrinks by it, so the box itself goes in at its
    // drawn size.
    heights.push_back({obstacle.min.y - gap, obstacle.max.y + gap});
  }
  // Measured from the card's position, which need not be its middle, so the place found is
  // directly its new world y.
  const Span box{drawn.min.y - at.y, drawn.max.y - at.y};
  const Span within{room.min.y + gap, room.max.y - gap};
  const auto place = NearestClearPlace(box, within, heights, {target.min.y, target.max.y});
  if (place) card.setWorldPosition({at.x, *place, at.z});
  return place.has_value();
}

}  // namespace Lexivo
