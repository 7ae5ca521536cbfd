/*
 * Moves and draws short-lived particles in the node's own space. Play seeds the generator and
 * makes the burst. EachFrame then steps the living particles, drops the expired ones and adds
 * those the rate owes, while Draw works out fade, size and turn afresh from age and angle without
 * changing the particles.
 */
#include "engine/ui/particle_emitter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/disc.h"

namespace engine {
namespace {

constexpr float kFadingPart = 0.4f;  // Of a particle's life, at its end.
constexpr float kDotEdge = 0.35f;
constexpr float kDotSoftness = 0.25f;

Vec2 Heading(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace

void ParticleEmitter::Play() {
  chance_.seed(Random::Int(1, INT_MAX));
  // Without a rate only the burst is made, and isPlaying ends with its last particle.
  emitting_ = style.rate > 0;
  owed_ = 0;
  Emit(style.burst);
}

void ParticleEmitter::Clear() {
  Stop();
  particles_.clear();
}

void ParticleEmitter::WhenActivated() {
  if (playWhenActivated) Play();
}

void ParticleEmitter::EachFrame() {
  if (!isPlaying()) return;
  const float seconds = Clock::DeltaTime();
  // The exponential makes drag independent of the frame rate: two half steps keep the same share
  // of speed as a whole one.
  const float speedKept = std::exp(-style.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * speedKept + style.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Dropped as soon as they are aged, so that progress in Draw stays below 1 and the fade above 0.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!emitting_) return;
  owed_ += style.rate * seconds;
  const int due = static_cast<int>(owed_);
  // The fraction carries over: a rate of 90 at 60 frames a second owes 1.5, makes 1, and makes 2
  // in the next frame.
  owed_ -= due;
  Emit(due);
}

void ParticleEmitter::Draw(DrawList& list) {
  const Sprite& sprite = style.sprite;
  Paint paint{.texture = sprite ? sprite.texture() : DiscField(),
              .edge = kDotEdge,
              .softness = kDotSoftness,
              .additive = style.additive};
  const Vec2 shape(1, sprite ? sprite.size().y / sprite.size().x : 1);
  const Color tint = color().WithAlpha(color().a * node().worldOpacity());
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.lifetime;
    // Full until the last 40% of life: at progress 0.8 it is 0.2 / 0.4 = 0.5.
    const float fade = std::min((1 - progress) / kFadingPart, 1.f);
    const auto [r, g, b, a] = particle.color;
    paint.color = {r * tint.r, g * tint.g, b * tint.b, a * tint.a * fade};
    const Vec2 right = Heading(particle.angle);
    const Affine placement{.x = {right, 0}, .y = {-right.y, right.x, 0}, .origin = {particle.position, 0}};
    const Vec2 size = shape * particle.size * std::lerp(1.f, style.endScale, progress);
    list.AddQuad(node().worldTransform() * placement, Rect::Around(Vec2(0), size), sprite.uv(), paint);
  }
}

void ParticleEmitter::Emit(int count) {
  const Rect area = node().rect();
  for (int i = 0; i < count; ++i) {
    // The empty emplace_back zeroes the numbers, so age and, without spin, angle start at 0.
    Particle& particle = particles_.emplace_back();
    particle.position = {Pick({area.min.x, area.max.x}), Pick({area.min.y, area.max.y})};
    particle.velocity = Heading(Pick(style.direction));
    particle.velocity *= Pick(style.speed);
    particle.lifetime = Pick(style.lifetime);
    particle.size = Pick(style.size);
    particle.spin = Pick(style.spin);
    if (particle.spin != 0) particle.angle = Pick({0, 360});
    if (!style.colors.empty()) particle.color = style.colors[chance_() % style.colors.size()];
  }
}

float ParticleEmitter::Pick(ParticleStyle::Range range) {
  return std::lerp(range.min, range.max, std::uniform_real_distribution<float>()(chance_));
}

}  // namespace engine
