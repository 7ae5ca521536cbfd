#pragma once

#include "engine/ui/image.h"
#include "engine/ui/particle_emitter.h"
#include "modes/snake/snake_pool_manager.h"

namespace Lexivo::Snake {

// The head, or a segment of the body.
class SnakeNode : public PooledItem {
 public:
  Vec2 position() const { return Vec2(node().localPosition()); }
  void setPosition(Vec2 position) { node().setLocalPosition(Vec3(position, 0)); }
  // Turns the picture, counter-clockwise from straight up.
  void Face(float degrees) { image->node().Turned(degrees); }
  // For a segment: the last one tapers.
  void ShowAsTail(bool isTail) { image->setSprite(isTail ? tailSprite : bodySprite); }

  Ref<Image> image;
  Sprite bodySprite, tailSprite;
};

// A burst of particles that goes back to its pool by itself.
class ParticleItem : public PooledItem {
 public:
  void Play();

 private:
  void WhenCreated() override { particleSys_ = node().GetInChildren<ParticleEmitter>(); }

  Ref<ParticleEmitter> particleSys_;
};

// Flicks its node out and in, twice, every few seconds.
class SnakeTongue : public Component {
 private:
  void WhenCreated() override;
};

}  // namespace Lexivo::Snake
