/*
 * Wires plain buttons to pay coins, show a video or do both. Wire handles the tap itself, Payment
 * packs a payment into an action to run later, and the public functions combine the two. The video
 * variant passes its payment on as the reward action of AddVideoListener.
 */
#include "meta/coins/game_button_util.h"

#include "meta/coins/rewarded_video.h"

namespace Lexivo::GameButtonUtil {
namespace {

// A missing button is ignored. Without `clear`, earlier handlers stay and this one remains
// subscribed, so it runs again if someone enables the button again.
void Wire(Ref<Button> button, bool clear, Action onClick, Action then) {
  if (!button) return;
  if (clear) button->onClick.Clear();
  button->setEnabled(true);
  button->onClick.Subscribe([=] {
    button->setEnabled(false);
    // First, so that what follows may wire the button anew.
    if (clear) button->onClick.Clear();
    if (onClick) onClick();
    then();
  });
}

// Amount and source are fixed at wiring time, but the start node's position is looked up only when
// the coins are paid.
Action Payment(int coin, int owed, const std::string& from, Ref<Node> start, CoinLayoutType layout, Action onFinish) {
  return [=] {
    PayCoins({.amount = coin,
              .owed = owed,
              .from = from,
              .start = CoinStart(start),
              .layout = layout,
              .onFinish = onFinish});
  };
}

}  // namespace

void AddGainCoinListener(Ref<Button> btn, int coin, const std::string& coinFrom, Ref<Node> coinFlyStart, Action onClick,
                         Action onFinish, CoinLayoutType coinLayoutType, bool clearListenner, int owed) {
  Wire(btn, clearListenner, std::move(onClick),
       Payment(coin, owed, coinFrom, coinFlyStart, coinLayoutType, std::move(onFinish)));
}

void AddVideoListener(Ref<Button> btn, const std::string& adFrom, Action onClick, Action onSkip, Action onFinish,
                      const std::string& /*placementId*/, bool clearListenner) {
  // Captures by value, because the references end with this call while the tap comes later. Here
  // onFinish means that the video was watched.
  Wire(btn, clearListenner, std::move(onClick), [=] { ShowRewardedVideo(adFrom, onFinish, onSkip); });
}

void AddGainCoinVideoListener(Ref<Button> btn, int coin, const std::string& coinFrom, const std::string& adFrom,
                              Ref<Node> coinFlyStart, Action onClick, Action onSkip, Action onReward, Action onFinish,
                              const std::string& placementId, CoinLayoutType coinLayoutType, bool clearListenner,
                              int owed) {
  const Action pay = Payment(coin, owed, coinFrom, coinFlyStart, coinLayoutType, std::move(onFinish));
  // onReward runs before the payment but cannot change its amount, as `coin` was already copied
  // into `pay`.
  const Action reward = [pay, onReward = std::move(onReward)] {
    if (onReward) Guarded(onReward);
    pay();
  };
  AddVideoListener(btn, adFrom, std::move(onClick), std::move(onSkip), reward, placementId, clearListenner);
}

}  // namespace Lexivo::GameButtonUtil
