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
    if (!onPointUpEvent.HasListeners()) return;
    GameManager::gameSound->Play("open");
    onPointUpEvent();
  });
}

void PlayButton::PlayBreathe() {
  StopBreathe();
  breatheTweener_ = Animate(*this).Scale(kBreath.scale, kBreath.seconds).Loops(kForever, Loop::Yoyo);
}

}  // namespace Lexivo
