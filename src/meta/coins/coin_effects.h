#pragma once

#include "engine/ui/image.h"
#include "framework/prelude.h"

// Decorations for coins. Times are in seconds.
namespace Lexivo {

// Makes the image on its node twinkle.
class RubbyStar : public Component {
 public:
  Routine Play();

  float delay = 0;  // Before the first twinkle.
  float intervalMin = 0.5f;
  float intervalMax = 2;
  float time = 0.4f;  // Half a twinkle.
  bool playOnEnable = true;

 private:
  void WhenCreated() override;
  void WhenActivated() override;

  Ref<Image> image_;
  float timeDelay_ = 0;
};

// A single coin that flips, flies to a target and is gone. It shows its children "Effect" and "Ghost" on the way.
class RewardRubby : public Component {
 public:
  static RewardRubby& Create(Node& parent, const Template<RewardRubby>& from, Node& tragetTransform);
  // `pos` is in the world.
  static RewardRubby& Create(Node& parent, const Template<RewardRubby>& from, Node& tragetTransform, Vec3 pos,
                             float scale);

  void RandomPosition(const Node& rangeTransform) { RandomPosition(rangeTransform.rect()); }
  void RandomPosition(const Rect& rect);
  void RandomScale() { node().Scaled(Random::Float(0.5f, 1)); }
  void Play(float time, float delay, Action onComplete);

  Ref<Node> tragetTransform;

 private:
  void WhenCreated() override;

  Ref<Node> effect_;
  Ref<Node> ghost_;
};

}  // namespace Lexivo
