/*
 * Lays out the three buttons of each offer at the bottom of a card; what they do is set later by
 * Present.
 */
#include "kit/kit.h"
#include "meta/coins/gain_coin_button.h"
#include "modes/common/round_offers.h"

namespace Lexivo {
namespace {

// From the bottom of the card.
constexpr float kMainY = 270;
constexpr float kLesserY = 115;
// Between the other two heights, which is free because this button is never shown together with
// them.
constexpr float kOnlyY = 200;

// Makes a button pay coins: `T` is added to the button's own node, and the coins fly from there.
template <class T>
T& Paying(Piece<Button> button, const std::string& name, float y, const std::string& coinFrom) {
  auto& payer = button.Named(name).Anchor(kBottom).At(0, y).node().Add<T>();
  payer.coinFrom = coinFrom;
  payer.coinFlyStart = button;
  return payer;
}

}  // namespace

RewardOffer AddRewardOffer(Node& card, const std::string& coinFrom, const std::string& adFrom) {
  const auto doubling = kit::MainButton(card, "Double It", {.video = true});
  auto& video = Paying<GainCoinWithVideoButton>(doubling, "VideoButton", kMainY, coinFrom);
  video.adFrom = adFrom;
  return {video, Paying<GainCoinButton>(kit::TextButton(card, "No, thanks"), "NothanksButton", kLesserY, coinFrom),
          Paying<GainCoinButton>(kit::MainButton(card, "Collect"), "TapButton", kOnlyY, coinFrom)};
}

RetryOffer AddRetryOffer(Node& card) {
  // The order must follow the fields of RetryOffer. All three are plain buttons, so a swap would
  // still compile and give them each other's actions.
  return {kit::MainButton(card, "Try Again", {.video = true}).Named("RestartButton").Anchor(kBottom).At(0, kMainY),
          kit::TextButton(card, "Give up").Named("GiveupButton").Anchor(kBottom).At(0, kLesserY),
          kit::MainButton(card, "Continue").Named("TapButton").Anchor(kBottom).At(0, kOnlyY)};
}

}  // namespace Lexivo
