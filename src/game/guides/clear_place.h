#pragma once

#include <optional>
#include <span>

#include "framework/prelude.h"

namespace Lexivo {

// The room that a node takes with its active children, in the world.
Rect DrawnBounds(const Node& node);
// The same once the node stands at `scale`, as one that grows or shrinks in place comes to.
Rect DrawnBounds(const Node& node, Vec3 scale);

// From `low` up to `high`.
struct Span {
  float low = 0;
  float high = 0;
};

// Where a box that reaches from `box.low` to `box.high` about its place stands inside `room`, clear of every one of
// `obstacles` and as near as it can to `target`; nothing when no such place is left. Of two places equally near, the
// lower goes first.
std::optional<float> NearestClearPlace(Span box, Span room, std::span<const Span> obstacles, Span target);

// Whether the world rectangle `box` keeps `gap` clear of every one of `obstacles`.
bool StandsClear(const Rect& box, std::span<const Rect> obstacles, float gap);

// Moves `card` up or down, at `scale`, to the place nearest the world rectangle `target` at which it stays `margin`
// clear of `obstacles`, and inside `room`; `margin` is in the units of the card's parent. Only obstacles beside which
// the card stands count. Where there is no such place, the card stays where it is and the answer is false.
bool PlaceClear(Node& card, Vec3 scale, const Rect& target, std::span<const Rect> obstacles, const Rect& room,
                float margin);

}  // namespace Lexivo
