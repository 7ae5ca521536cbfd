/*
 * Takes a praise popup from the pool, gives it a picture, grows it in and shrinks it away, then
 * runs its callback and recycles it. Being recycled or destroyed also frees the toast place that
 * it held.
 */
#include "game/hints/combo.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "framework/pool/mono_pool_manager.h"
#include "game/toast/toast_place.h"

namespace Lexivo {
namespace {
constexpr int kFirstPoolSize = 4;
constexpr int kFirstWithEffect = 3;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLeaveAfterSeconds = 1;
}  // namespace

Combo& Combo::Create(Node& parent, const Template<Combo>& from, int combo, Action onComplete) {
  auto& popup = TakeFromPool(parent, from, kFirstPoolSize);
  popup.setCombo(combo);
  popup.onComplete = std::move(onComplete);
  return popup;
}

// Counts past the last picture share it: 7 gives min(7, 4) - 1 = 3, the fourth. The effect shows
// from 3 up.
void Combo::setCombo(int combo) {
  if (combo < 1) return;
  image->setSprite(textSprites[std::min<std::size_t>(combo, textSprites.size()) - 1]);
  effect->setActive(combo >= kFirstWithEffect);
}

void Combo::WhenActivated() {
  // place_ stays empty until a place is held, so each Hold has one Release.
  if (ToastPlace* place = Scenes::Find<ToastPlace>(); place && !place_) {
    place_ = *place;
    place->Hold();
  }
  image->setAlpha(0);
  Sequence(*this)
      .Insert(0, Animate(*this).Scale(1, kFadeSeconds).Ease(Ease::OutBack))
      .Insert(0, Animate(*this, image).Fade(1, kFadeSeconds))
      .Insert(kLeaveAfterSeconds, Animate(*this).Scale(0, kFadeSeconds).Ease(Ease::InBack))
      .Insert(kLeaveAfterSeconds, Animate(*this, image).Fade(0, kFadeSeconds))
      .OnComplete([this] {
        // Emptied before the call, so that a reused popup cannot run an old callback.
        if (onComplete) Guarded(std::exchange(onComplete, nullptr));
        MonoPoolManager::instance()->Recycle(this);
      });
}

void Combo::OnRecycle() {
  // Tweens go first, or one could still write to what is reset below.
  KillTweensOwnedBy(*this);
  node().Scaled(0);
  node().setLocalPosition({});
  image->setColor({});
  LetThePlaceGo();
}

void Combo::WhenDestroyed() { LetThePlaceGo(); }

void Combo::LetThePlaceGo() {
  if (place_) place_->Release();
  place_ = nullptr;
}

}  // namespace Lexivo
