/*
 * Animates one cell of a word and the spark that brings it a hint. A cell has two states: isShow,
 * which says that it counts as shown, and aleadyPlayShow_, which keeps the pop from running twice.
 * PlayShow does not set isShow, so callers set it first; Hide clears both.
 */
#include "game/grid/letter_box.h"

#include "engine/tween/tween.h"
#include "framework/pool/mono_pool_manager.h"

namespace Lexivo {
namespace {
constexpr int kFirstPoolSize = 10;
constexpr float kShownScale = 1.1f;
}  // namespace

HintEffect& HintEffect::Create(Node& parent, const Template<HintEffect>& from) {
  return TakeFromPool(parent, from, kFirstPoolSize);
}

void HintEffect::Play(Vec3 start, Vec3 end, float time, float delay, Action onComplete) {
  node().setWorldPosition(start);
  Animate(*this).MoveWorld(end, time).Delay(delay).OnComplete([this, onComplete] {
    MonoPoolManager::instance()->Recycle(this);
    if (onComplete) onComplete();
  });
}

LetterBox& LetterBox::Create(Node& parent, const Template<LetterBox>& from, char letter) {
  auto& box = TakeFromPool(parent, from, kFirstPoolSize, {&letter, 1});
  box.letter->setLetter(letter);
  return box;
}

void LetterBox::WhenActivated() { Animate(*this, contentTransform->Scaled(0)).Scale(1, 0.5f).Ease(Ease::OutBack); }

void LetterBox::setIsBonus(bool isBonus) {
  isBonus_ = isBonus;
  crossTransform->setActive(isBonus);
}

void LetterBox::PlayHint(Vec3 start, Vec3 end, float seconds, float delay) {
  HintEffect::Create(node(), hintEffectPrefab).Play(start, end, seconds, delay, [box = Ref(*this)] {
    // The cell may have been destroyed or hidden while the spark flew; then nothing must pop open.
    if (box && box->isShow) box->PlayShow();
  });
}

void LetterBox::PlayShow() {
  if (std::exchange(aleadyPlayShow_, true)) return;
  if (isBonus_) Animate(*this, crossTransform).Scale(0, bonusTime);
  blockTransform->Scaled(0).setActive(true);
  // The face grows and settles at the same pace.
  const float pace = time / (1 + 2 * scale);
  // With time and scale both 0.2, pace is 0.2 / 1.4 = 0.143: growing takes 0.171 seconds and
  // settling 0.029, together 0.2.
  const Animate face(*this, blockTransform);
  Sequence(*this)
      .Wait(isBonus_ ? bonusTime : 0)
      .Append(face.Scale(1 + scale, (1 + scale) * pace))
      .Append(face.Scale(kShownScale, scale * pace));
}

void LetterBox::Hide() {
  // Running tweens are stopped before the reset, so that they do not go on changing what it sets.
  KillTweens(*blockTransform);
  KillTweens(*crossTransform);
  aleadyPlayShow_ = isShow = false;
  blockTransform->setActive(false);
  crossTransform->Scaled(1);
}

void LetterBox::OnRecycle() {
  // Undoes what the last user may have changed, as the pool hands the same cell out again.
  node().Size(kSide).Scaled(1);
  spotlight->setActive(false);
  Hide();
}

}  // namespace Lexivo
