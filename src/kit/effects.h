#pragma once

#include "engine/ui/particle_emitter.h"
#include "kit/pictures.h"

namespace kit {

// Rays of light that turn slowly.
Piece<Image> Rays(Node& parent, float diameter = 1200);
// A soft golden light to put behind something.
Piece<Image> Glow(Node& parent, float diameter = 400);
// Sparkles that fly about `radius` from the centre at each Play().
Piece<engine::ParticleEmitter> SparkleBurst(Node& parent, float radius = 260);
// Sparkles that come and go all over the node's rectangle while it is active.
Piece<engine::ParticleEmitter> Twinkles(Node& parent, float width, float height);

}  // namespace kit
