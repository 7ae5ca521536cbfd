/*
 * Builds looping idle motions from tween sequences that start with their component.
 */
#include "game/home/home_animations.h"

namespace Lexivo {

// Hop and swell run as two sequences with equal timing, so each book grows as it rises.
void TitleBookAnimation::Play() {
  const auto hop = [this](Node& book) {
    return Animate(*this, book).MoveY(book.localPosition().y + offsetY, duration);
  };
  const auto swell = [this](Node& book) { return Animate(*this, book).Scale(scaleTo, duration); };
  TakeTurns(hop(*book1), hop(*book2));
  TakeTurns(swell(*book1), swell(*book2));
}

// With the defaults the first book takes 0.25 s up and 0.25 s down, then 0.3 * 0.4 = 0.12 s pass
// before the second.
void TitleBookAnimation::TakeTurns(Tween first, Tween second) {
  Sequence(*this)
      .Wait(delay)
      .Append(first.Ease(Ease::Linear).Loops(2, Loop::Yoyo))
      .Wait(delay * 0.4f)
      .Append(second.Ease(Ease::Linear).Loops(2, Loop::Yoyo))
      .Delay(delay)
      .Loops(kForever);
}

void BoxAnimation::DoAnimation() {
  const Animate box(*this);
  Sequence(*this)
      .Wait(0.5f)
      .Append(box.MoveY(kRaisedHeight, 0.3f))
      .Append(box.ShakeRotation(1, {.strength = 45, .vibrato = 10, .randomness = 90}))
      .Append(box.MoveY(kRestHeight, 0.3f))
      .Delay(1)
      .Loops(kForever);
}

}  // namespace Lexivo
