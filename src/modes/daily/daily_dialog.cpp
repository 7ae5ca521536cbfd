/*
 * Runs the daily puzzle's calendar. A status picks one of four panels, of which one is visible at
 * a time. A win pays today's cell and moves the player on; after a win, as in the waiting state, a
 * routine checks every second whether a later day has come and then shows the start or the
 * all-passed panel by itself. What carries over between days, the last win's time and the puzzle
 * index, lives in the player data.
 */
#include "modes/daily/daily_dialog.h"

#include <algorithm>

#include "game/home/home_controller.h"
#include "game/managers.h"
#include "meta/coins/coin_reward.h"
#include "meta/coins/rewarded_video.h"
#include "modes/daily/daily_puzzle_controller.h"
#include "modes/daily/game_daily_puzzle_level.h"

namespace Lexivo {
namespace {

constexpr char kAdOrigin[] = "dailly_puzzle";

// Never before the last win, nor before the puzzle was opened: one won after the clock was put back would otherwise
// leave the day on which it was opened free for another.
DateTime TimeOfThisWin() {
  const auto* puzzle = DailyPuzzleController::GetInstance();
  // With the last win on the 4th, the puzzle opened on the 5th and the clock now at the 3rd, the
  // 5th is stored.
  return std::max({Clock::Now(), GameManager::playerData->lastDailyTime(), puzzle ? puzzle->openedAt : DateTime()});
}

void Pay(int amount, const std::string& from) {
  PayCoins({.amount = amount, .from = from, .layout = CoinLayoutType::RIGHT_TEXT, .delay = 0.5f});
}

}  // namespace

void DailyRewardItem::setReward(int coins) {
  reward_ = coins;
  if (rewardText) rewardText->setText(std::to_string(coins));
}

void DailyRewardItem::setPassed(bool passed) {
  image->setSprite(passed ? passSprite : defaultSprite);
  passMark->setActive(passed);
}

void DailyDialog::WhenCreated() {
  Dialog::WhenCreated();
  const GameConfig& config = *GameManager::gameConfig;
  for (std::size_t i = 0; i < rewardItems.size(); ++i) {
    rewardItems[i]->setDay(fmt::format("day {}", i + 1));
    // `rewardSprites` needs an entry for each item, whereas `rewardCounts` may be shorter.
    rewardItems[i]->setRewardSprite(rewardSprites[i]);
    rewardItems[i]->setReward(i < rewardCounts.size() ? rewardCounts[i] : config.dailyRandomReward());
  }
  winRewardText->setText(fmt::format("+{}", config.dailyVideoReward));
  onBackBlankClick = [] {
    if (!HomeController::GetInstance()) GameManager::gameScene->LoadScene("Home");
  };
}

void DailyDialog::WhenStarted() {
  const Vec2 room = fitContent->parent()->size(), size = fitContent->size();
  // The scale is the ratio of the two proportions. Content of 1080 by 1920 in a room of 1080 by
  // 1440 gets 0.75 and becomes 1440 high. Where the room is relatively taller, the size stays as
  // it is.
  if (room.y / room.x < size.y / size.x) fitContent->Scaled(room.y * size.x / size.y / room.x);
}

void DailyDialog::setStatus(DailyDialogStatus status) {
  // The status is the index, so the order must match DailyDialogStatus.
  constexpr void (DailyDialog::*kStates[])() = {&DailyDialog::DoWin, &DailyDialog::DoWait, &DailyDialog::DoStart,
                                                &DailyDialog::DoAllPass};
  (this->*kStates[static_cast<int>(status)])();
}

void DailyDialog::DoWin() {
  PlayerData& player = *GameManager::playerData;
  // Stored before the wait starts, because WaitForTomorrow measures the next day from it.
  player.setLastDailyTime(TimeOfThisWin());
  SwitchTo(*winPanel);
  OfferVideo(CanShowRewardedVideo(kAdOrigin));
  // Marking and paying must come before the index moves on. With seven cells and index 9, today's
  // cell is 2: three cells are marked, cell 2 pays, and then the index becomes 10.
  MarkPassed(TodaysCell() + 1);
  Pay(rewardItems[TodaysCell()]->reward(), "daily_puzzle_pass");
  player.setCurrentDailyIndex(player.currentDailyIndex() + 1);
  player.SaveDailyProgress({});
  Start(WaitForTomorrow());
}

void DailyDialog::DoWait() {
  SwitchTo(*waitPanel);
  MarkPassed(TodaysCell());
  Start(WaitForTomorrow());
}

Routine DailyDialog::WaitForTomorrow() {
  while (!PlayerData::IsLaterDay(GameManager::playerData->lastDailyTime())) co_await Seconds(1);
  GameManager::gameDaily->IsAllLevelPass() ? DoAllPass() : DoStart();
}

// Starts over after the last cell, and treats a negative index as the first day. There must be at
// least one item, or the remainder would divide by zero.
int DailyDialog::TodaysCell() const {
  return std::max(0, GameManager::playerData->currentDailyIndex()) % static_cast<int>(rewardItems.size());
}

void DailyDialog::MarkPassed(int cells) {
  for (int i = 0; i < cells; ++i) rewardItems[i]->setPassed(true);
}

void DailyDialog::OfferVideo(bool offer) {
  videoMenuPanel->setActive(offer);
  continuePanel->setActive(!offer);
}

void DailyDialog::SwitchTo(Node& panel) {
  for (const auto& each : {waitPanel, startPanel, winPanel, allPassPanel}) each->setActive(each == panel);
}

void DailyDialog::OnVideoClick() {
  // Withdrawn before the video starts, so it can be taken just once; the continue panel is there
  // however the video ends.
  OfferVideo(false);
  ShowRewardedVideo(kAdOrigin, [] { Pay(GameManager::gameConfig->dailyVideoReward, "daily_puzzle_pass_video"); });
}

void DailyDialog::OnStartClick() {
  if (!GameManager::gameDaily->IsAllLevelPass()) return LeaveFor("Crossy");
  Close();
  GameManager::gameMessage->ShowMessage("Wait for new levels update");
}

// With no main level left to play, the player goes to the "Level" scene instead.
void DailyDialog::OnContinueClick() { LeaveFor(GameManager::gameLevel->IsAllLevelPass() ? "Level" : "Game"); }

void DailyDialog::LeaveFor(const std::string& scene) {
  Close();
  GameManager::gameScene->LoadScene(scene);
}

void DailyDialog::Cancel() {
  if (auto* puzzle = DailyPuzzleController::GetInstance()) puzzle->DestroyBoxes();
  Dialog::Cancel();
}

}  // namespace Lexivo
