/*
 * Stacks a halo, rays, a pulsing picture, three twinkling stars and a burst of sparks into one
 * prize display.
 */
#include "game/widgets/looping_effects.h"
#include "kit/kit.h"
#include "meta/coins/coin_effects.h"
#include "meta/coins/prize_display.h"

namespace Lexivo {
namespace {

void AddStar(Node& slot, Vec2 place, float delay) {
  auto& star = kit::Icon(slot, "sparkle", 80).At(place.x, place.y).node().Add<RubbyStar>();
  star.delay = delay;
}

}  // namespace

Label& AddPrizeDisplay(Node& slot, std::string_view sprite, std::string amount) {
  kit::Picture(slot, "prize_halo");
  kit::Rays(slot, 470);
  kit::Icon(slot, sprite, 290).node().Add<ItemBreatheBeat>();
  // The different delays keep the stars out of step: with RubbyStar's default time they first
  // light up after 0.8, 1.3 and 1.9 seconds.
  AddStar(slot, {-120, 100}, 0);
  AddStar(slot, {130, 40}, 0.5f);
  AddStar(slot, {-40, -120}, 1.1f);
  kit::SparkleBurst(slot, 360)->playWhenActivated = true;
  return kit::Number(slot, std::move(amount), {.size = 104, .color = kit::kDeepGold}).Named("Amount").At(0, -285);
}

}  // namespace Lexivo
