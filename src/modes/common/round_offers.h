#pragma once

#include <string>

#include "engine/ui/button.h"
#include "framework/prelude.h"

// The buttons that end a side mode's round. The actions run only while their dialog lives, so they may capture it.
namespace Lexivo {

class Dialog;
class GainCoinButton;
class GainCoinWithVideoButton;

// After a win: twice the coins for a video or the plain amount; where there is no video, only the plain amount.
struct RewardOffer {
  // `onEarned` runs in the frame in which the coins become the player's, `onPaid` once they have landed.
  void Present(int coins, const Action& onEarned, const Action& onPaid) const;

  Ref<GainCoinWithVideoButton> getCoinVideoButton;
  Ref<GainCoinButton> nothanksButton;
  Ref<GainCoinButton> tapButton;
};

// After a loss: another try for a video, or giving up; where there is no video, only the way out.
struct RetryOffer {
  // The dialog closes before either action runs.
  void Present(Dialog& dialog, const std::string& adFrom, Action onRetry, Action onGiveUp) const;

  Ref<Button> restartButton;
  Ref<Button> giveupButton;
  Ref<Button> tapButton;
};

// Both take the lowest 360 units of a card.
RewardOffer AddRewardOffer(Node& card, const std::string& coinFrom, const std::string& adFrom);
RetryOffer AddRetryOffer(Node& card);

}  // namespace Lexivo
