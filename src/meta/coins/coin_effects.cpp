/*
 * Animates two coin decorations with tweens. RubbyStar runs an endless routine that flashes its
 * image and then pauses. RewardRubby is created from a template, placed and scaled by its caller,
 * and then sent off by Play, which destroys it at the end.
 */
#include "meta/coins/coin_effects.h"

#include "engine/tween/tween.h"

namespace Lexivo {

void RubbyStar::WhenCreated() {
  image_ = node().Get<Image>();
  // Each twinkle runs to full and back to the starting values, so starting from nothing keeps the
  // star unseen in between.
  image_->setColor(Color{}.WithAlpha(0));
  node().Scaled(0);
}

void RubbyStar::WhenActivated() {
  if (playOnEnable) Start(Play());
}

Routine RubbyStar::Play() {
  timeDelay_ = delay;
  while (true) {
    // The wait includes the 2 * time that the previous twinkle still needs: a pause of 0.5 and a
    // time of 0.4 make 1.3 seconds. It is fixed as the wait begins, so the pause drawn when a
    // twinkle ends counts from the wait after that.
    co_await Seconds(timeDelay_ + 2 * time);
    Animate(*this, image_).Fade(1, time).Loops(2, Loop::Yoyo).OnComplete([this] {
      timeDelay_ = Random::Float(intervalMin, intervalMax);
    });
    Animate(*this).Scale(1, time).Loops(2, Loop::Yoyo);
  }
}

RewardRubby& RewardRubby::Create(Node& parent, const Template<RewardRubby>& from, Node& tragetTransform) {
  RewardRubby& coin = Instantiate(from, &parent);
  coin.node().setName(from.name);
  coin.tragetTransform = tragetTransform;
  return coin;
}

RewardRubby& RewardRubby::Create(Node& parent, const Template<RewardRubby>& from, Node& tragetTransform, Vec3 pos,
                                 float scale) {
  RewardRubby& coin = Create(parent, from, tragetTransform);
  coin.node().Scaled(scale).setWorldPosition(pos);
  return coin;
}

void RewardRubby::WhenCreated() {
  effect_ = node().Find("Effect");
  ghost_ = node().Find("Ghost");
}

void RewardRubby::RandomPosition(const Rect& rect) {
  node().setLocalPosition({Random::Float(rect.min.x, rect.max.x), Random::Float(rect.min.y, rect.max.y), 0});
}

// With a time of 0.9 and no delay, the coin grows and spins until 0.3, then flies and shrinks
// until 0.6, when it is destroyed. Set the scale and the target before this call.
void RewardRubby::Play(float time, float delay, Action onComplete) {
  constexpr float kEndScale = 0.3f;
  const float third = time / 3;
  const Animate coin(*this);
  coin.Scale(0, third).From().Delay(delay).Ease(Ease::OutBack).OnStart([this] { effect_->setActive(true); });
  coin.Spin({0, 720, 0}, third).Delay(delay);
  // The target's position is read now, so the coin does not follow a target that moves later.
  coin.MoveWorld(tragetTransform->worldPosition(), third).Delay(delay + third).OnStart([this] {
    ghost_->setActive(true);
  });
  coin.Scale(kEndScale, third).Delay(delay + third).Ease(Ease::Linear).OnComplete([this, onComplete] {
    effect_->setActive(false);
    if (onComplete) onComplete();
    node().Destroy();
  });
}

}  // namespace Lexivo
