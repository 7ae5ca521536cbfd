#pragma once

#include <string>

#include "meta/coins/coin_reward.h"

namespace Lexivo {

// Makes the Button on its node pay coins. A tap disables that Button, so it pays once.
class GainCoinButton : public Component {
 public:
  Ref<Button> button() const { return node().Get<Button>(); }
  int coinCount() const { return coinCount_; }
  void setCoinCount(int count) { coinCount_ = count; }

  virtual void ClickListener();
  virtual void GainCoin(int coinCount);

  CoinLayoutType coinLayoutType = CoinLayoutType::LEFT_ADD;
  std::string coinFrom;
  // These and the video's actions run only while this component lives, so they may capture its dialog.
  Action onClick;
  Action onFinish;  // The coins have landed.
  Ref<Node> coinFlyStart;

 private:
  void WhenCreated() override;

  int coinCount_ = 0;
};

// Pays after a rewarded video. One that cannot be shown counts as skipped.
class GainCoinWithVideoButton : public GainCoinButton {
 public:
  void ClickListener() override;

  std::string adFrom;
  Action onVideoSkip;
  Action onVideoReward;  // Before the coins are paid; it may change their number.
};

}  // namespace Lexivo
