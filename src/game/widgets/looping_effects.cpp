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
  // The fades keep time with the slide. Counted from the start of the pass, they would come and go while the streak
  // waits out of sight, and it would slide unseen.
  Sequence(*this)
      .Insert(interval, Animate(*this).MoveX(to, duration).Ease(Ease::Linear))
      .Insert(interval, Animate(*this, image).Fade(kBrightest, fade))
      .Insert(interval + duration - fade, Animate(*this, image).Fade(0, fade))
      .Loops(kForever)
      .Delay(delay);
}

}  // namespace Lexivo
