/*
 * Wires the buttons that follow a win or a loss. Each Present first sets what the buttons do and
 * then shows one of two layouts: a video button with a way to decline, or a single plain button.
 * The second is used when no video can be shown at that moment, and also as the fallback when a
 * video is skipped.
 */
#include "modes/common/round_offers.h"

#include "game/dialog/dialog.h"
#include "meta/coins/gain_coin_button.h"
#include "meta/coins/rewarded_video.h"

namespace Lexivo {
namespace {

void ShowChoice(bool withVideo, Node& video, Node& decline, Node& only) {
  video.setActive(withVideo);
  decline.setActive(withVideo);
  only.setActive(!withVideo);
}

}  // namespace

void RewardOffer::Present(int coins, const Action& onEarned, const Action& onPaid) const {
  // Captures a copy of the offer, because the skip callback runs long after this call, when the
  // caller's struct may be gone.
  const auto show = [offer = *this](bool withVideo) {
    ShowChoice(withVideo, offer.getCoinVideoButton->node(), offer.nothanksButton->node(), offer.tapButton->node());
  };
  getCoinVideoButton->setCoinCount(2 * coins);
  // Each choice disables the other at once, so that a round is not paid both ways.
  getCoinVideoButton->onClick = [other = nothanksButton] { other->button()->setInteractable(false); };
  getCoinVideoButton->onVideoReward = onEarned;
  // The decline button stays disabled after a skip, but it is hidden too: `tapButton` takes its
  // place and pays the same plain amount.
  getCoinVideoButton->onVideoSkip = [show] { show(false); };
  getCoinVideoButton->onFinish = onPaid;
  for (const auto& plain : {nothanksButton, tapButton}) {
    plain->setCoinCount(coins);
    plain->onClick = [other = getCoinVideoButton, onEarned] {
      other->button()->setInteractable(false);
      onEarned();
    };
    plain->onFinish = onPaid;
  }
  show(CanShowRewardedVideo(getCoinVideoButton->adFrom));
}

void RetryOffer::Present(Dialog& dialog, const std::string& adFrom, Action onRetry, Action onGiveUp) const {
  const auto show = [offer = *this](bool withVideo) {
    ShowChoice(withVideo, offer.restartButton->node(), offer.giveupButton->node(), offer.tapButton->node());
  };
  const Ref owner = dialog;
  // Wraps an action so that it does nothing once the dialog is gone, and otherwise closes the
  // dialog first.
  const auto closeThen = [owner](Action action) -> Action {
    return [owner, action = std::move(action)] {
      if (!owner) return;
      owner->Close();
      action();
    };
  };
  const Action retry = closeThen(std::move(onRetry)), giveUp = closeThen(std::move(onGiveUp));
  const Action skip = [owner, show] {
    if (owner) show(false);
  };
  restartButton->onClick.Subscribe(dialog, [offer = *this, adFrom, retry, skip] {
    // Both are locked while the video runs, so that the player can neither start a second one nor
    // give up in the middle.
    offer.restartButton->setInteractable(false);
    offer.giveupButton->setInteractable(false);
    ShowRewardedVideo(adFrom, retry, skip);
  });
  giveupButton->onClick.Subscribe(dialog, giveUp);
  tapButton->onClick.Subscribe(dialog, giveUp);
  show(CanShowRewardedVideo(adFrom));
}

}  // namespace Lexivo
