/*
 * Takes the daily scene from its opening slide to the calendar that follows a win. The halves
 * slide in first, and only then does StartLevel fill the board and the wheel. The board reports
 * the last word through GameComplete, which opens the calendar after a pause. Two flags,
 * isGameComplete and leaving_, keep late callbacks and clicks from acting on a scene that is
 * already on its way out.
 */
#include "modes/daily/daily_puzzle_controller.h"

#include "game/hints/combo.h"
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "meta/coins/gift_button.h"
#include "meta/coins/rewarded_video.h"
#include "modes/daily/daily_dialog.h"
#include "modes/daily/daily_puzzle_letter_content.h"
#include "modes/daily/daily_puzzle_word_content.h"
#include "services/ads/game_ad_manager.h"

namespace Lexivo {
namespace {

// In seconds.
constexpr float kFirstGiftCheck = 0.2f;
constexpr float kGiftCheckPeriod = 2;
constexpr float kPauseBeforeCalendar = 1;

}  // namespace

void DailyPuzzleController::WhenCreated() {
  BaseController::WhenCreated();
  GameManager::playerData->setShouldShowDailyDialog(false);
  SlideHalvesIn(*this, *topTransform, *bottomTransform, [this] { StartLevel(); });
}

void DailyPuzzleController::DoAwake() {
  levelBean = GameManager::gameDaily->CurrentLevel();
  openedAt = Clock::Now();
  GameManager::gameMusic->PlayGame();
  Every(kFirstGiftCheck, kGiftCheckPeriod, [this] { UpdateGift(); });
}

void DailyPuzzleController::WhenDestroyed() {
  BaseController::WhenDestroyed();
  DestroyAd();
}

// Runs when the slide ends. The player may have gone home by then, and with no level to play the
// scene goes home by itself.
void DailyPuzzleController::StartLevel() {
  if (leaving_) return;
  if (!levelBean) return OnHomeClick();
  // The board must come before the wheel: restoring it can call GameComplete, which the next check
  // relies on.
  wordContent->setLevelBean(*levelBean);
  // A board that was saved full has completed the level by now.
  if (!isGameComplete) letterContent->setLevelBean(*levelBean);
}

void DailyPuzzleController::GameComplete(float delay) {
  // Sets the flag and reads its old value in one step, so a second call cannot open a second
  // calendar.
  if (std::exchange(isGameComplete, true)) return;
  letterContent->DestroyBlocks();
  // A delay of 1 opens the calendar after 2 seconds.
  After(delay + kPauseBeforeCalendar, [this] {
    topBar->setActive(false);
    GameManager::gameDialog->Open<DailyDialog>("DailyDialog")->DoWin();
  });
}

void DailyPuzzleController::UpdateGift() {
  if (!isGameComplete && CanShowRewardedVideo("game_button")) giftButton->setIsShowing(true);
}

Combo& DailyPuzzleController::CreateCombo(int comboCount, Action onComplete) {
  return Combo::Create(*dynamicParent, comboPrefab, comboCount, std::move(onComplete));
}

void DailyPuzzleController::OnHomeClick() {
  if (isGameComplete) return;
  leaving_ = true;
  DestroyBoxes();
  GameManager::gameScene->LoadScene("Home");
}

void DailyPuzzleController::DestroyBoxes() { wordContent->DestroyBoxes(); }
void DailyPuzzleController::DestroyAd() { GameAdManager::RemoveNotify(GameAdID::RewardGameID); }

}  // namespace Lexivo
