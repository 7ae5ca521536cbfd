/*
 * Drives one pooled letter tile from Create to OnRecycle. The node carries position, resting scale
 * and selection, while blockTransform carries tilt, shake, spin and shrinking, so the two sets of
 * animations do not disturb each other.
 */
#include "game/wheel/letter_block.h"

#include "engine/tween/tween.h"
#include "framework/geometry/ui_geometry.h"
#include "framework/pool/mono_pool_manager.h"

namespace Lexivo {
namespace {
constexpr int kFirstPoolSize = 10;
constexpr int kMaxTilt = 10;  // Degrees.
}  // namespace

LetterBlock& LetterBlock::Create(Node& parent, const Template<LetterBlock>& from, char letter, bool randomAngle) {
  auto& tile = TakeFromPool(parent, from, kFirstPoolSize, {&letter, 1});
  tile.letter->setLetter(letter);
  tile.setRandomAngle(randomAngle);
  return tile;
}

void LetterBlock::setSelected(bool selected) {
  selected_ = selected;
  // A pop-in still running would overwrite the scale set on the next line.
  popIn_.Kill();
  node().setLocalScale(originScale_ * (selected ? kSelectedScale : 1));
  selectedFace->setActive(selected);
}

void LetterBlock::setLocalScale(Vec3 scale) {
  originScale_ = scale;
  popIn_.Kill();
  // Has to come before the animation, which runs from 0 to the scale found here.
  node().setLocalScale(scale);
  if (startAnimation) popIn_ = Animate(*this).Scale(0, 0.5f).From().Ease(Ease::OutBack);
}

void LetterBlock::setRandomAngle(bool tilt) {
  // False leaves the present angle alone; OnRecycle is what straightens the tile.
  if (tilt) RandomAngle();
}

bool LetterBlock::Reaches(Vec2 worldPoint) const {
  return RectTransformExtension::InRect(node(), worldPoint, true, kReach);
}

void LetterBlock::RandomAngle() { blockTransform->Turned(static_cast<float>(Random::Int(-kMaxTilt, kMaxTilt))); }

void LetterBlock::Shake() { Animate(*this, blockTransform).ShakeRotation(0.5f, {.strength = 20, .vibrato = 20}); }

void LetterBlock::DestroyEffect(float time, float delay, Action onComplete) {
  Animate(*this, blockTransform).Scale(0, time).Delay(delay).Ease(Ease::InBack).OnComplete([this, onComplete] {
    // The tile returns to the pool only when the effect ends, which is after onComplete has run.
    effect->onDestroy = [this] { MonoPoolManager::instance()->Recycle(this); };
    effect->node().setActive(true);
    if (onComplete) onComplete();
  });
}

void LetterBlock::DestroyRotate() { Animate(*this, blockTransform).Spin({0, 0, 360}, 0.5f); }

void LetterBlock::OnRecycle() {
  // Tweens go first, or they would undo the resets below. DestroyEffect leaves the face at scale
  // 0, so without the reset a reused tile would be invisible.
  KillTweens(node());
  KillTweens(*blockTransform);
  effect->node().setActive(false);
  node().Turned(0);
  blockTransform->Scaled(1).Turned(0);
  setSelected(false);
}

}  // namespace Lexivo
