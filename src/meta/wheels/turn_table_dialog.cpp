/*
 * Takes the player from a spinning wheel to a paid prize, with lotteryType_ as the state: Null
 * during the spin, then the drawn outcome. The wheel's onFinish leads to OnTurnTableFinish, which
 * opens either the coin panel or a result card whose one claim button serves the hint, the video
 * hint and the purchase. Coins are booked as owed when won, and coinsClaimed_ keeps the buttons,
 * the video and Leave from paying them twice. Callbacks that can outlast the dialog hold a Ref to
 * it and test that before use.
 */
#include "meta/wheels/turn_table_dialog.h"

#include <fmt/format.h>

#include "framework/platform/ez_analytics.h"
#include "game/grid/word_content.h"
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "meta/coins/game_button_util.h"
#include "meta/coins/rewarded_video.h"
#include "meta/shop/purchases.h"
#include "services/store/iap.h"

namespace Lexivo {
namespace {

using Outcome = GameTurnTable::LotteryType;

constexpr char kSource[] = "wheel_diamonds";  // Of coins and of videos.
constexpr float kHintDelay = 0.4f;
constexpr float kDimmedTextAlpha = 0.7f;

struct OutcomeNames {
  const char* name;
  const char* label;
};
// In the order of the segments.
constexpr OutcomeNames kNames[] = {{"Hint", "hint_1"},           {"Coin20", "diamonds_20"},
                                   {"Recharge", "diamonds_480"}, {"HintVideo", "hint_ad_1"},
                                   {"Coin100", "diamonds_100"},  {"Coin40", "diamonds_40"}};

// Null is -1 and has no entry, so the outcome must be known before its names are asked for.
const OutcomeNames& NamesOf(Outcome outcome) { return kNames[static_cast<int>(outcome)]; }

void Log(const std::string& action, const std::string& label = "") {
  EzAnalytics::LogEvent("dlg_game_bigwheel", action, label);
}

void LogReward(Outcome outcome) { Log("show_reward_result", NamesOf(outcome).label); }

void GiveHint() {
  // Without a running level there is no controller, and the hint is dropped.
  if (GameController* game = GameController::GetInstance()) game->wordContent->HintClick(true, kHintDelay);
}

void AfterWatchedVideo() {
  GameManager::gameStatus->gameSceneShouldAd = false;
  if (GameController* game = GameController::GetInstance()) game->UpdateGift();
}

}  // namespace

void TurnTableDialog::WhenActivated() {
  Dialog::WhenActivated();
  Log("show_dlg_fortune_wheel");
  IAP& store = *GameManager::iap;
  store.onPurchaseSuccess.Subscribe(*this, {kOfferId}, [this](const Product& product) { PurchaseSuccess(product); });
  store.onPurchaseFailed.Subscribe(*this, {kOfferId}, std::bind_front(&TurnTableDialog::PurchaseFailed, this));

  lotteryType_ = Outcome::Null;
  SetTappable(true);
  tapText->setText("Tap to Stop");
  for (const Ref<Node>& shown : {topPanel, turnTablePanel}) shown->setActive(true);
  for (const Ref<Node>& hidden : {mask, resultVideoHint, resultRecharge, rewardPanel, waitingPanel}) {
    hidden->setActive(false);
  }
}

void TurnTableDialog::WhenDeactivated() { Purchases::StopListening(*this); }

void TurnTableDialog::WhenStarted() {
  turnTable->onFinish = [this](Outcome outcome) { OnTurnTableFinish(outcome); };
  tapButton->onClick.Subscribe(*this, [this] { OnTap(); });
  exitButton->onClick.Subscribe(*this, [this] { Leave(); });
  resultExitButton->onClick.Subscribe(*this, [this] { Leave(); });
  // The back key goes through Leave as the exit buttons do, so it also hands over a hint or coins
  // already won.
  onBackBlankClick = [this] { Leave(); };
}

// Leaving forfeits a spin or an offer, but no prize that is already the player's.
void TurnTableDialog::Leave() {
  if (lotteryType_ == Outcome::Null) Log("close_fortune_wheel_running");
  if (lotteryType_ == Outcome::Hint) ClaimHint();
  CloseInLotteryCoinPlane();
  Close();
}

void TurnTableDialog::SetTappable(bool tappable) {
  tapButton->setInteractable(tappable);
  tapText->setAlpha(tappable ? 1 : kDimmedTextAlpha);
}

void TurnTableDialog::OnTap() {
  if (lotteryType_ == Outcome::Null) {
    turnTable->TurnToStop();
    // Stays off until OnTurnTableFinish, as a tap has no use while the wheel slows down.
    SetTappable(false);
  } else if (lotteryType_ == Outcome::HintVideo) {
    HintVideo();
  } else if (lotteryType_ == Outcome::Recharge) {
    ShowInPlaceOfWheel(*waitingPanel);
    Recharge();
  }
}

void TurnTableDialog::OnTurnTableFinish(Outcome lotteryType) {
  // A wheel can come to rest while its dialog is already closing. That spin was forfeited, and
  // going on would book coins for it.
  if (lotteryType == Outcome::Null || !CanClose()) return;
  SetTappable(true);
  tapText->setText("Tap to Claim");
  // Set before the branches, since LotteryCoin and its callbacks read the prize from this field.
  lotteryType_ = lotteryType;
  Console::Info("{}", NamesOf(lotteryType).name);
  if (lotteryType == Outcome::Hint) {
    Hint();
  } else if (lotteryType == Outcome::HintVideo) {
    HintVideo();
  } else if (lotteryType == Outcome::Recharge) {
    Recharge();
  } else {
    LotteryCoin();
  }
  Log("show_bigwheel_stop", NamesOf(lotteryType).label);
}

void TurnTableDialog::ShowInPlaceOfWheel(Node& panel) {
  topPanel->setActive(false);
  turnTablePanel->setActive(false);
  panel.setActive(true);
}

void TurnTableDialog::ShowResult(Node& panel, Action claim) {
  ShowInPlaceOfWheel(*resultPanel);
  panel.setActive(true);
  // Recharge can run again after a failed start of the purchase. Keeping the first listener makes
  // one press run one claim, not one for each time the card was shown.
  if (!claimButton->onClick.HasListeners()) claimButton->onClick.Subscribe(*this, std::move(claim));
}

void TurnTableDialog::Hint() {
  ShowResult(*hintPanel, [this] { ClaimHint(); });
}

void TurnTableDialog::HintVideo() {
  ShowResult(*hintVideoPanel, [this] { ClaimHintVideo(); });
  resultVideoHint->setActive(true);
}

void TurnTableDialog::Recharge() {
  ShowResult(*rechargePanel, [this] { ClaimRecharge(); });
  resultRecharge->setActive(true);
  claimText->setText("Buy");
  Purchases::ShowPrice(*claimText, kOfferId);
}

// Runs from the claim button and from Leave, so both ways out log and give the hint alike.
void TurnTableDialog::ClaimHint() {
  LogReward(Outcome::Hint);
  Close();
  GiveHint();
}

void TurnTableDialog::ClaimHintVideo() {
  Close();
  Log("click_button_video", NamesOf(Outcome::HintVideo).label);
  // The dialog is closed before the video starts, so the callback captures nothing of it.
  ShowRewardedVideo(kSource, [] {
    LogReward(Outcome::HintVideo);
    GiveHint();
    AfterWatchedVideo();
  });
}

void TurnTableDialog::ClaimRecharge() {
  // Once begun, the purchase ends in PurchaseSuccess or PurchaseFailed, and both close the dialog.
  // The mask stays up until then.
  if (Purchases::Begin(kOfferId)) {
    mask->setActive(true);
    waitingPanel->setActive(true);
    return;
  }
  Purchases::OfferRetry(
      *this, [this] { OnNetErrorRetry(); }, [this] { OnNetErrorClose(); });
}

void TurnTableDialog::OnNetErrorRetry() {
  // Brings back the offer card after the delay; the purchase itself starts only with another press
  // of the claim button.
  After(Purchases::kRetryDelay, [this] { Recharge(); });
}

void TurnTableDialog::PurchaseSuccess(const Product& product) {
  Close();
  Purchases::Deliver(product.id, CoinStart(coinFlyStart), CoinLayoutType::LEFT_ADD);
  ReportSale(product);
}

void TurnTableDialog::ReportSale(const Product& product) {
  Purchases::ReportRevenue(product.localizedPriceString, "bigwheel");
  LogReward(Outcome::Recharge);
}

void TurnTableDialog::PurchaseFailed(const Product&, PurchaseFailureReason) { Close(); }

void TurnTableDialog::LotteryCoin() {
  const GameTurnTable::CoinPrize prize = GameTurnTable::PrizeOf(lotteryType_);
  // Booked before a button can be pressed. Each way of paying below passes this same base amount
  // as the owed part, even where a video pays more.
  GameManager::playerData->OweCoins(prize.coins);
  ShowInPlaceOfWheel(*rewardPanel);
  textCoinCount->setText(fmt::format("+{}", prize.coins));
  for (const auto& button : {rewardVideoButton, rewardTapButton, rewardExitButton}) button->setInteractable(true);

  // The outcome is copied and the dialog held by Ref, so the reward is logged even if the dialog
  // has gone when the coins land.
  const Action landed = [self = Ref(*this), outcome = lotteryType_] {
    LogReward(outcome);
    if (self) self->Close();
  };
  const auto wire = [&](Ref<Button> button, Ref<Button> other) {
    const Action claim = [this, other] {
      // From here Leave pays nothing, because the button's own listener pays. The other buttons go
      // dead so that the prize cannot be claimed again while the coins fly.
      coinsClaimed_ = true;
      other->setInteractable(false);
      rewardVideoButton->setInteractable(false);
    };
    GameButtonUtil::AddGainCoinListener(button, prize.coins, kSource, coinFlyStart, claim, landed,
                                        CoinLayoutType::LEFT_ADD, true, prize.coins);
  };
  wire(rewardExitButton, rewardTapButton);
  wire(rewardTapButton, rewardExitButton);

  const bool hasVideo = CanShowRewardedVideo(kSource);
  // The video and the plain button take turns in one place, while the exit button stays and
  // collects the base prize.
  rewardVideoButton->node().setActive(hasVideo);
  rewardTapButton->node().setActive(!hasVideo);
  if (hasVideo) OfferMultiplier(prize);
}

void TurnTableDialog::OfferMultiplier(GameTurnTable::CoinPrize prize) {
  const Ref self = *this;
  // For Coin20 this is 20 * 6 = 120, of which 20 settles the owed coins.
  const int total = prize.coins * prize.videoMultiplier;
  textRateCoin->setText(fmt::format("Get {}X with", prize.videoMultiplier));

  const Action tapped = [this] {
    coinsClaimed_ = true;
    rewardExitButton->setInteractable(false);
    Log("click_button_video", NamesOf(lotteryType_).label);
  };
  const Action skipped = [self, prize] {
    // The back key may have closed the dialog as the video was starting.
    if (!self || !self->CanClose()) return PayCoins({.amount = prize.coins, .owed = prize.coins, .from = kSource});
    // The dialog is still open: the claim is given back, and the plain button replaces the video
    // for the base prize.
    self->coinsClaimed_ = false;
    self->rewardExitButton->setInteractable(true);
    self->rewardVideoButton->node().setActive(false);
    self->rewardTapButton->node().setActive(true);
  };
  const Action watched = [self, total] {
    if (self) self->textCoinCount->setText(fmt::format("+{}", total));
  };
  const Action landed = [self, prize] {
    Log("show_reward_result", fmt::format("diamonds_{}_{}", prize.coins, prize.videoMultiplier));
    AfterWatchedVideo();
    if (self) self->Close();
  };
  GameButtonUtil::AddGainCoinVideoListener(rewardVideoButton, total, kSource, kSource, coinFlyStart, tapped, skipped,
                                           watched, landed, {}, CoinLayoutType::LEFT_ADD, true, prize.coins);
}

void TurnTableDialog::CloseInLotteryCoinPlane() {
  const int coins = GameTurnTable::PrizeOf(lotteryType_).coins;
  // Outcomes without coins, Null among them, have a prize of 0 and stop here. The exchange tests
  // and sets the claim in one step, so a second call, or a call after a button has claimed, pays
  // nothing.
  if (coins == 0 || std::exchange(coinsClaimed_, true)) return;
  for (const auto& button : {rewardVideoButton, rewardTapButton, rewardExitButton}) button->setInteractable(false);
  LogReward(lotteryType_);
  Close();
  PayCoins({.amount = coins, .owed = coins, .from = "wheel_diamond", .start = CoinStart(coinFlyStart)});
}

}  // namespace Lexivo
