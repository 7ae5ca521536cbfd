/*
 * Shows one of two coin counters, sends rewards to its icon and closes the dialog when the last
 * reward under way has ended. The counter chosen through setType is the one that GainCoin flies
 * to, and animationCount_ lets overlapping rewards share the dialog.
 */
#include "meta/coins/coin_animation_dialog.h"

#include "meta/coins/coin_animation.h"

namespace Lexivo {

void CoinAnimationDialog::setType(CoinLayoutType type) {
  switch (type) {
    case CoinLayoutType::LEFT_TEXT:
      return Show(left, right, false);
    case CoinLayoutType::LEFT_ADD:
      return Show(left, right, true);
    case CoinLayoutType::RIGHT_TEXT:
      return Show(right, left, false);
    case CoinLayoutType::RIGHT_ADD:
      return Show(right, left, true);
  }
}

void CoinAnimationDialog::Show(const Counter& shown, const Counter& hidden, bool leadsToShop) {
  shown.panel->setActive(true);
  hidden.panel->setActive(false);
  shown.shopButton->setInteractable(leadsToShop);
  shown.addPanel->setActive(leadsToShop);
  if (!leadsToShop) shown.textPanel->setActive(true);
  coinAnimation_ = shown.coinAnimation;
}

void CoinAnimationDialog::GainCoin(int amount, const std::string& from, Vec2 centerPosition, float time, float delay,
                                   float minScale, float maxScale, Action onFinish) {
  // Without an earlier setType, rewards fly to the left counter's icon, and the panels stay as
  // they are.
  if (!coinAnimation_) coinAnimation_ = left.coinAnimation;
  // Counted before the flight starts: with two overlapping rewards the count goes 1, 2, 1, 0, and
  // only the second ending closes the dialog.
  ++animationCount_;
  const Action end = [this, onFinish = std::move(onFinish)] {
    if (--animationCount_ <= 0) {
      animationCount_ = 0;
      Close();
    }
    if (onFinish) onFinish();
  };
  coinAnimation_->GainCoin(amount, from, centerPosition, time, delay, minScale, maxScale, end);
}

}  // namespace Lexivo
