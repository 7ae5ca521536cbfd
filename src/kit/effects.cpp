/*
 * Builds decorative light and sparkles from sprites and particle emitters. Rays attaches a
 * component that turns its node each frame. Both sparkle pieces start from the same emitter and
 * then adjust its style, one for a burst and one for a steady twinkle.
 */
#include "kit/effects.h"

#include <cmath>

#include "engine/core/clock.h"

namespace kit {
namespace {

using engine::ParticleEmitter;

class SlowTurn : public engine::Component {
 public:
  void EachFrame() override {
    // Scaled by the frame's time, so the speed does not depend on the frame rate: a frame of 0.05
    // seconds turns it by 0.4 degrees. The remainder keeps the angle from growing without end and
    // losing precision.
    node().Turned(std::fmod(node().localRotation().z - kDegreesASecond * engine::Clock::DeltaTime(), 360.f));
  }

 private:
  static constexpr float kDegreesASecond = 8;
};

ParticleEmitter& Sparkles(Node& node) {
  return node.Add<ParticleEmitter>(engine::ParticleStyle{
      .sprite = engine::Sprite::Find("sparkle"), .colors = {kWhite, kWhite, kBrightGold}, .size = {36, 84}});
}

}  // namespace

Piece<Image> Rays(Node& parent, float diameter) {
  Piece<Image> rays = Picture(parent, "rays").Named("Rays").Size(diameter);
  rays.node().Add<SlowTurn>();
  return rays;
}

Piece<Image> Glow(Node& parent, float diameter) { return Picture(parent, "glow").Named("Glow").Size(diameter); }

Piece<ParticleEmitter> SparkleBurst(Node& parent, float radius) {
  ParticleEmitter& emitter = Sparkles(parent.Child("SparkleBurst"));
  // A particle under drag travels its speed divided by the drag.
  emitter.style.drag = 4;
  // For a radius of 260 the speeds are 390 to 1092; divided by the drag of 4, they carry particles
  // about 97 to 273 units.
  emitter.style.speed = {1.5f * radius, 4.2f * radius};
  emitter.style.spin = {-180, 180};
  return emitter;
}

Piece<ParticleEmitter> Twinkles(Node& parent, float width, float height) {
  ParticleEmitter& emitter = Sparkles(parent.Child("Twinkles").Size(width, height));
  emitter.style.burst = 3;
  emitter.style.rate = 5;
  emitter.style.lifetime = {1, 1.8f};
  emitter.style.speed = {0, 14};
  emitter.playWhenActivated = true;
  return emitter;
}

}  // namespace kit
