#include "game/widgets/looping_effects.h"

namespace Lexivo {

void ItemBreatheBeat::PlayBreathe() {
  sequence_.Kill();
  const Tween beat = Animate(*this).Scale(to, duration).Ease(Ease::InBack).Loops(2, Loop::Yoyo);
  sequence_ = Sequence(*this).Wait(interval).Append(beat).Loops(kForever).Delay(delay);
}

void SlideFlickerEffect::DOFlicker() {
  constexpr float kBrightest = 0.8f;
  const float fade = duration / 5;
  Sequence(*this)
      .Insert(interval, Animate(*this).MoveX(to, duration).Ease(Ease::Linear))
      .Insert(0, Animate(*this, image).Fade(kBrightest, fade))
      .Insert(duration - fade, Animate(*this, image).Fade(0, fade))
      .Loops(kForever)
      .Delay(delay);
}

}  // namespace Lexivo
