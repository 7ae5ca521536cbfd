/*
 * Plays a particle burst and returns it to its pool, and flicks the tongue for ever.
 */
#include "modes/snake/body/snake_parts.h"

#include "engine/tween/tween.h"

namespace Lexivo::Snake {
namespace {

constexpr double kParticleLife = 3;
constexpr float kTongueRest = 1.4f;
constexpr float kTongueStroke = 0.11f;

}  // namespace

void ParticleItem::Play() {
  particleSys_->Play();
  After(kParticleLife, [this] { SnakePoolManager::instance()->Recycle(this, true); });
}

void SnakeTongue::WhenCreated() {
  node().Scaled(1, 0);
  // Four yoyo passes of 0.11 seconds make two flicks, ending at height 0 for the next rest.
  const Tween flicks = Animate(*this).Scale(1, kTongueStroke).Loops(4, Loop::Yoyo);
  Sequence(*this).Wait(kTongueRest).Append(flicks).Loops(kForever);
}

}  // namespace Lexivo::Snake
