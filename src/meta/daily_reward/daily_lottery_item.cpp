/*
 * Fades a day's mask and tick in together and calls back when the tick's fade ends.
 */
#include "meta/daily_reward/daily_lottery_item.h"

#include "engine/tween/tween.h"

namespace Lexivo {

void DailyLotteryItem::DoShowOn(Action onComplete) {
  constexpr float kFadeTime = 1.5f;
  imageMask->node().setActive(true);
  // From() reverses the tween: it starts at 0 and ends at the picture's own alpha.
  Animate(*this, imageMask).Fade(0, kFadeTime).From();
  Animate(*this, imageTick).Fade(0, kFadeTime).From().OnComplete(std::move(onComplete));
}

}  // namespace Lexivo
