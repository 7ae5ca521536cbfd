/*
 * Controls the gift button of a level: it slides in and out, and a tap leads to a rewarded video.
 * The very first tap opens the explaining dialog instead, and later ones go straight to the video.
 * After a video that the button started itself, watched or not, the scene's controller is asked
 * again whether the gift should show.
 */
#include "meta/coins/gift_button.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "framework/platform/ez_analytics.h"
#include "framework/task/coroutine_task.h"
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "meta/coins/free_hints_dialog.h"
#include "meta/coins/rewarded_video.h"
#include "modes/daily/daily_puzzle_controller.h"

namespace Lexivo {
namespace {

// Seconds. The button stays away while the scene is still settling in.
constexpr double kEarliestEntry = 1.8;
constexpr float kSlideInTime = 0.5f;
constexpr float kSlideOutTime = 0.1f;
constexpr float kRecheckDelay = 2;

// The main game's controller takes precedence over the daily puzzle's; with neither present no
// level counts as open.
bool LevelIsOpen() {
  if (const GameController* game = GameController::GetInstance()) return !game->isGameComplete;
  const DailyPuzzleController* daily = DailyPuzzleController::GetInstance();
  return daily && !daily->isGameComplete;
}

}  // namespace

void GiftButton::WhenCreated() {
  time_ = Clock::RealTime();
  node().Get<Button>()->onClick.Subscribe(*this, [this] { OnClick(); });
}

void GiftButton::setIsShowing(bool showing) {
  // Asking for the present state again must not restart a slide that is under way.
  if (std::exchange(isShowing_, showing) == showing) return;
  // Otherwise the old slide and the new one would both move x.
  slide_.Kill();
  // A button created at 10.0 and shown at 10.5 waits 1.3 seconds; from 11.8 on it waits 0. Sliding
  // out never waits.
  const auto wait = static_cast<float>(std::max(0.0, time_ + kEarliestEntry - Clock::RealTime()));
  slide_ = showing ? Animate(*this).MoveX(0, kSlideInTime).Delay(wait) : Animate(*this).MoveX(hiddenX, kSlideOutTime);
}

void GiftButton::OnClick() {
  if (!isShowing_ || !LevelIsOpen()) return;
  // Also blocks a second tap while the button is still sliding out, since OnClick returns when it
  // is not showing.
  setIsShowing(false);

  // Read once before the flag is set below, or the first tap would open both the dialog and a
  // video.
  const bool firstTime = !GameManager::playerData->aleardyShowVideoHint();
  if (firstTime) {
    GameManager::gameDialog->Open<FreeHintsDialog>("FreeHintsDialog")
        ->SetTriggerType(RewardedVideoTriggerType::Type_LevelPass);
    GameManager::playerData->setAleardyShowVideoHint(true);
  }
  if (GameController::GetInstance()) {
    EzAnalytics::LogEvent("scr_game", "click_button_video", GameManager::gameLevel->CurLevelName());
    if (!firstTime) showRewardedVideoAd(RewardedVideoTriggerType::Type_LevelPass, "game_button");
  } else if (!firstTime) {
    showRewardedVideoAd(RewardedVideoTriggerType::Type_Other, "daily_puzzle_button");
  }
}

void GiftButton::showRewardedVideoAd(RewardedVideoTriggerType triggerType, const std::string& adFrom) {
  // A task on this button, so that one still waiting when the scene goes is swept with it.
  const Action recheck = [self = Ref(*this)] {
    if (self) BaseFramework::CoroutineTaskExtension::Delay(*self, kRecheckDelay, {[self] { self->UpdateGift(); }});
  };
  const Action reward = [recheck, triggerType] {
    // The amount is the level pass one for either trigger type; the type only reaches Pay, which
    // logs by it. The amount is worked out when the video ends.
    FreeCoins::Pay(GetRewardCount(), triggerType);
    recheck();
  };
  ShowRewardedVideo(adFrom, reward, recheck);
}

void GiftButton::UpdateGift() {
  if (GameController* game = GameController::GetInstance()) {
    game->UpdateGift();
  } else if (DailyPuzzleController* daily = DailyPuzzleController::GetInstance()) {
    daily->UpdateGift();
  }
}

}  // namespace Lexivo
