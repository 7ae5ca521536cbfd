#pragma once

#include <random>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// What an emitter throws out. Lengths are in its node's units, times in seconds, angles in degrees.
struct ParticleStyle {
  // Each particle draws its own value from a range.
  struct Range {
    float min = 0;
    float max = 0;
  };

  Sprite sprite;              // Without one, a soft dot.
  std::vector<Color> colors;  // Each particle takes one of them; white when empty.
  int burst = 20;             // Made at once by Play.
  float rate = 0;             // Made each second from Play until Stop.
  Range lifetime{0.5f, 0.9f};
  Range speed{200, 500};
  Range direction{0, 360};  // Counter-clockwise from the right.
  Range size{20, 40};       // The width at birth.
  Range spin;               // A second. Spinning particles are born at any angle.
  float endScale = 0.3f;    // Of the size, at the end of life.
  Vec2 gravity{0};
  float drag = 0;  // The rate, a second, at which speed decays.
  bool additive = false;
};

// Sparks, confetti and the like. Particles are born anywhere in the node's rectangle, move with the node and fade out.
// They go when the node is switched off.
class ParticleEmitter : public Graphic {
 public:
  explicit ParticleEmitter(ParticleStyle style = {}) : style(std::move(style)) {}

  void Play();
  // Makes no more; those in flight live on.
  void Stop() { emitting_ = false; }
  // Stops, and removes those in flight.
  void Clear();
  bool isPlaying() const { return emitting_ || !particles_.empty(); }

  void WhenActivated() override;
  void EachFrame() override;
  void WhenDeactivated() override { Clear(); }
  void Draw(DrawList& list) override;

  ParticleStyle style;
  bool playWhenActivated = false;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, angle, spin;
    Color color;
  };

  void Emit(int count);
  float Pick(ParticleStyle::Range range);

  std::vector<Particle> particles_;
  // Its own generator, seeded from the game's, so that the frame rate has no say in the game's later draws.
  std::minstd_rand chance_;
  float owed_ = 0;  // The fraction of a particle that the rate has yet to make.
  bool emitting_ = false;
};

}  // namespace engine
