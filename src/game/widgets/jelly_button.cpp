#include "game/widgets/jelly_button.h"

#include "game/managers.h"

namespace Lexivo {
namespace {

struct Swing {
  float scale;
  float seconds;
};
constexpr Swing kSwell{1.1f, 0.13f};
constexpr Swing kWobble[] = {{0.8f, 0.1f}, {1.05f, 0.09f}, {0.9f, 0.08f}, {1.02f, 0.07f}, {1, 0.06f}};
constexpr Swing kBreath{1.05f, 1};

constexpr float WobbleSeconds() {
  float seconds = 0;
  for (const Swing& swing : kWobble) seconds += swing.seconds;
  return seconds;
}

}  // namespace

void JellyButton::OnPointerDown(const PointerEvent&) {
  swell_ = Animate(*this).Scale(kSwell.scale, kSwell.seconds);
  onPointDownEvent();
}

void JellyButton::OnPointerUp(const PointerEvent& event) {
  swell_.Kill();
  // A double tap acts once: the first tap's wobble is still on its way to the action.
  if (wobble_.IsActive()) return;
  wobble_ = Sequence(*this);
  for (const Swing& swing : kWobble) wobble_.Append(Animate(*this).Scale(swing.scale, swing.seconds));
  if (event.cancelled) return;
  wobble_.OnComplete([this] {
    // A dialog that opened meanwhile, such as the daily reward on a return to the game, now covers the button.
    if (!onPointUpEvent.HasListeners() || !IsTappable(node())) return;
    GameManager::gameSound->Play("open");
    onPointUpEvent();
  });
}

void PlayButton::PlayBreathe() {
  breathes_ = true;
  Breathe(0);
}

void PlayButton::StopBreathe() {
  breathes_ = false;
  breatheTweener_.Kill();
}

void PlayButton::OnPointerDown(const PointerEvent& event) {
  breatheTweener_.Kill();
  JellyButton::OnPointerDown(event);
}

void PlayButton::OnPointerUp(const PointerEvent& event) {
  JellyButton::OnPointerUp(event);
  if (breathes_) Breathe(WobbleSeconds());
}

void PlayButton::Breathe(float afterSeconds) {
  breatheTweener_.Kill();
  breatheTweener_ =
      Animate(*this).Scale(kBreath.scale, kBreath.seconds).Loops(kForever, Loop::Yoyo).Delay(afterSeconds);
}

}  // namespace Lexivo
