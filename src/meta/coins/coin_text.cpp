/*
 * Polls the balance every frame and turns a change into a one-second count on the label, while the
 * colour follows the new balance at once.
 */
#include "meta/coins/coin_text.h"

#include "engine/tween/tween.h"
#include "game/managers.h"

namespace Lexivo {
namespace {
constexpr float kCountTime = 1;
}

void CoinText::WhenActivated() {
  // Starts at the current balance, so a change made while the label was inactive is not counted.
  oldValue_ = GameManager::playerData->coin();
  Show(oldValue_);
  UpdateColor();
}

void CoinText::EachFrame() {
  const int balance = GameManager::playerData->coin();
  if (balance == oldValue_) return;
  // When 100 becomes 150, the count runs from 100 and oldValue_ is already 150, so the next frame
  // starts no second count.
  const int shown = std::exchange(oldValue_, balance);
  UpdateColor();
  // Counts may overlap: the newest runs last in each frame, and ends last.
  Animate(*this).Count(shown, balance, kCountTime, [this](int value) { Show(value); }).Ease(Ease::OutCubic);
}

void CoinText::Show(int value) { coinText_->setText(std::to_string(value)); }

void CoinText::UpdateColor() {
  coinText_->setColor(oldValue_ < GameManager::gameConfig->coinInsufficient ? colorInsufficient : colorNormal);
}

}  // namespace Lexivo
