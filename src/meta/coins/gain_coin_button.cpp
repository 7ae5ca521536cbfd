/*
 * Turns a tap into a coin payment, either directly or after a rewarded video. Both ways meet in
 * GainCoin, which takes the source, layout and start from the fields at the moment of paying.
 */
#include "meta/coins/gain_coin_button.h"

#include "meta/coins/rewarded_video.h"

namespace Lexivo {

void GainCoinButton::WhenCreated() {
  button()->onClick.Subscribe(*this, [this] {
    button()->setEnabled(false);
    ClickListener();
  });
}

void GainCoinButton::ClickListener() {
  if (onClick) onClick();
  GainCoin(coinCount_);
}

void GainCoinButton::GainCoin(int coinCount) {
  // The coins may land after the button has gone; the Ref then drops the callback.
  const Action finish = [self = Ref(*this)] {
    if (self && self->onFinish) self->onFinish();
  };
  PayCoins({.amount = coinCount,
            .from = coinFrom,
            .start = CoinStart(coinFlyStart),
            .layout = coinLayoutType,
            .onFinish = finish});
}

void GainCoinWithVideoButton::ClickListener() {
  const Ref self = *this;
  if (onClick) onClick();
  // A copy taken before the video, for the case that the button does not survive it. It has no
  // start node, so those coins come from the middle of the screen.
  const CoinReward owed{.amount = coinCount(), .from = coinFrom, .layout = coinLayoutType};
  const Action reward = [self, owed] {
    // A watched video pays even when its button has gone meanwhile.
    if (!self) return PayCoins(owed);
    if (self->onVideoReward) self->onVideoReward();
    self->GainCoin(self->coinCount());
  };
  ShowRewardedVideo(adFrom, reward, [self] {
    if (self && self->onVideoSkip) self->onVideoSkip();
  });
}

}  // namespace Lexivo
