/*
 * Drives one cell of the progress row: its number, its fill and, on the chapter's last cell, a
 * gift that flies to a target and pulses there. Cells come from a pool, so what one use changes is
 * undone on recycling. The caller creates a cell, sets the gift's target and only then marks the
 * last cell, since marking a passed one starts the flight.
 */
#include "meta/win/win_dialog_level_item.h"

#include "engine/tween/tween.h"
#include "framework/pool/mono_pool_manager.h"
#include "game/managers.h"

namespace Lexivo {
namespace {

constexpr int kFirstPoolSize = 8;
constexpr float kGiftFlightTime = 1;
constexpr float kGiftScale = 3;
constexpr float kGiftPulseScale = 3.5f;
constexpr float kGiftPulseTime = 0.3f;

}  // namespace

WinDialogLevelItem& WinDialogLevelItem::Create(Node& parent, const Template<WinDialogLevelItem>& from, int index) {
  WinDialogLevelItem& cell = TakeFromPool(parent, from, kFirstPoolSize, std::to_string(index + 1));
  // Set before setIndex, which picks the outline colour by it. With current level index 4, cells 0
  // to 4 count as passed.
  cell.isPassed = GameManager::playerData->currentLevelIndex >= index;
  cell.setIndex(index + 1);
  return cell;
}

void WinDialogLevelItem::setIndex(int index) {
  index_ = index;
  text->setText(std::to_string(index));
  text->outline.color = isPassed ? passTextOutLine : lockTextOutLine;
}

void WinDialogLevelItem::PlayProgress(float time) {
  if (time == 0) return passImage->setFillAmount(1);
  const auto fill = [this](float amount) { passImage->setFillAmount(amount); };
  Animate(*this).Value(passImage->fillAmount(), 1, time, fill).Ease(Ease::Linear);
}

void WinDialogLevelItem::setIsLastLevelInSection(bool isLast) {
  isLastLevelInSection_ = isLast;
  giftObject->setActive(isLast);
  if (isLast && isPassed) PresentGift();
}

void WinDialogLevelItem::PresentGift() {
  const Animate gift(*this, giftObject);
  // Both ends are read anew each frame: the row is not laid out yet, and the dialog is still popping in.
  gift.Value(0, 1, kGiftFlightTime, [this](float part) {
    // The gift moves in the cell's own space, so the target's world position is converted into it.
    // At part 0.5 the gift is halfway between its origin and the target.
    const Vec3 target = node().worldTransform().InversePoint(giftTragetTransform->worldPosition());
    giftObject->setLocalPosition(originGiftPositon + (target - originGiftPositon) * part);
  });
  gift.Scale(kGiftScale, kGiftFlightTime).OnComplete([this] {
    const Tween pulse =
        Animate(*this, giftObject).Scale(kGiftPulseScale, kGiftPulseTime).Ease(Ease::InBack).Loops(2, Loop::Yoyo);
    // Each round waits 0.3 seconds, then swells to 3.5 and returns to 3 in two passes of 0.3
    // seconds.
    Sequence(*this).Wait(kGiftPulseTime).Append(pulse).Loops(kForever);
  });
}

void WinDialogLevelItem::OnRecycle() {
  // The pulse never ends by itself and would go on moving the gift of a pooled cell.
  KillTweensOwnedBy(*this);
  text->outline.color = lockTextOutLine;
  if (!isLastLevelInSection_) return;
  giftObject->setActive(false);
  // Only a passed last cell ran PresentGift, so only its gift needs its scale and place restored.
  if (isPassed) giftObject->Scaled(1).Turned(0).setLocalPosition(originGiftPositon);
}

}  // namespace Lexivo
