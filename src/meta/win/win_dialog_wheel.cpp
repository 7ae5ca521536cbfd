// The level-complete dialog after an ordinary level: the wheel.

#include "framework/platform/ez_analytics.h"
#include "game/managers.h"
#include "meta/coins/game_button_util.h"
#include "meta/coins/rewarded_video.h"
#include "meta/win/win_dialog.h"

namespace Lexivo {
namespace {

constexpr char kSource[] = "level_pass";  // Of coins and of videos.
constexpr float kNoThanksDelay = 1.5f;
constexpr float kLeaveDelay = 0.1f;

void Log(const std::string& action, const std::string& label = "") {
  EzAnalytics::LogEvent("act_level_pass_bigwheel", action, label);
}

void LogNext(int frontier) { Log("click_button_next", frontier == 0 ? "1-1" : "others"); }

}  // namespace

// Picks one of three pages: a free spin at frontier 0, a spin for a video if one can be shown, or
// just the next-level button. The frontier is read and captured here because WhenStarted calls
// CheckUnlock afterwards, which may move it.
void WinDialog::LevelPass() {
  const int frontier = GameManager::playerData->LevelClearedIndex();
  tapButton_A->onClick.Subscribe(*this, [this, frontier] {
    LogNext(frontier);
    Continue(false, 0);
  });
  levelpassNoThanksButton_A->onClick.Subscribe(*this, [this] {
    Log("click_button_next_no_ad");
    Continue(false, 0);
  });

  const bool isFree = frontier == 0;
  if (!isFree && !CanShowRewardedVideo(kSource)) return ShowWheelOffer(false);
  ShowWheelOffer(true);
  // Reads isVideoShow_ when it runs, not when it is made. If the player taps the video button
  // within the 1.5 seconds, the late timer keeps the refusal hidden, even after a skipped video.
  const Action showNoThanks = [this] { levelpassNoThanksButton_A->node().setActive(!isVideoShow_); };
  // Frontiers 0 and 1 get the refusal at once; from 2 on it comes after the delay.
  frontier <= 1 ? showNoThanks() : WaitDoAction(showNoThanks, kNoThanksDelay);
  videoImageObject->setActive(!isFree);
  isFree ? OfferFreeSpin() : OfferSpinForVideo();
}

// Swaps the wheel's offer with the next-level button. The refusal is hidden either way, and
// showNoThanks brings it back when its time comes.
void WinDialog::ShowWheelOffer(bool offered) {
  tapButton_A->node().setActive(!offered);
  levelpassVideoButton_A->node().parent()->setActive(offered);
  levelpassNoThanksButton_A->node().setActive(false);
}

void WinDialog::OfferFreeSpin() {
  Log("show_button_wheel", "1-1");
  levelpassVideoButton_A->onClick.Subscribe(*this, [this] {
    Log("click_button_wheel", "1-1");
    Log("show_fortune_wheel", "1-1");
    TurntableRun();
  });
}

void WinDialog::OfferSpinForVideo() {
  Log("show_button_wheel", "other");
  // Lets the callbacks after the video find out whether the dialog still exists.
  const Ref self = *this;
  const Action tapped = [this] {
    Log("click_button_wheel", "others");
    Log("show_wheel_ad");
    // Once the video is chosen, the refusal must not start leaving the dialog underneath it.
    levelpassNoThanksButton_A->setInteractable(false);
    isVideoShow_ = true;
  };
  const Action skipped = [self] {
    if (self) self->ShowWheelOffer(false);
  };
  // The flag and the log entry apply even if the dialog has gone; only the spin needs it.
  const Action watched = [self] {
    GameManager::gameStatus->gameSceneShouldAd = false;
    Log("show_fortune_wheel", "others");
    if (self) self->TurntableRun();
  };
  GameButtonUtil::AddVideoListener(levelpassVideoButton_A, kSource, tapped, skipped, watched);
}

void WinDialog::TurntableRun() {
  headline().setActive(false);
  ClearChoices();
  // The handler is in place before the panel becomes active, so an outcome cannot arrive without a
  // receiver.
  turntable->onFinish = [this](WinTurnTable::LotteryType outcome) { OnTurntableFinish(outcome); };
  turntablePanel->setActive(true);
}

void WinDialog::OnTurntableFinish(WinTurnTable::LotteryType lotteryType) {
  headline().setActive(true);
  turntablePanel->setActive(false);

  const bool isRandom = lotteryType == WinTurnTable::LotteryType::Coin_R;
  // A random prize is drawn once here, and the same number is shown, owed and paid, so the display
  // and the payout agree.
  const int coins = isRandom ? Random::Int(WinTurnTable::kRandomCoinsMin, WinTurnTable::kRandomCoinsMax + 1)
                             : WinTurnTable::CoinsOf(lotteryType);
  Log("show_fortune_wheel_stop", "diamonds_" + (isRandom ? "random" : std::to_string(coins)));
  ShowResult(coins);
  GameManager::playerData->OweCoins(coins);
  resultContinueButton_A->node().setActive(true);
  // Captures nothing of the dialog and reads the frontier anew, unlike the next-level button,
  // which logs the value captured in LevelPass.
  const Action tapped = [] { LogNext(GameManager::playerData->LevelClearedIndex()); };
  GameButtonUtil::AddGainCoinListener(resultContinueButton_A, coins, kSource, rectTransRubby, tapped,
                                      Continuation(false, kLeaveDelay), CoinLayoutType::LEFT_ADD, true, coins);
}

}  // namespace Lexivo
