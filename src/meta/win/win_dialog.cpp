/*
 * Runs the level-complete dialog from opening to leaving. On start it notes which level was won,
 * lays out the page from that, and only then advances the player's indices. The page leads to the
 * wheel or, when the frontier level ends its chapter, to the gift. Both routes come together in
 * Continue, which waits, closes the dialog and loads the next scene.
 */
#include "meta/win/win_dialog.h"

#include "framework/platform/ez_analytics.h"
#include "game/grid/word_content.h"
#include "game/managers.h"
#include "game/notifications/location_notification.h"
#include "game/play/game_controller.h"

namespace Lexivo {
namespace {
constexpr float kFillTime = 1;
constexpr int kFirstChapterToAskRating = 2;  // From 0.
}  // namespace

void WinDialog::WhenStarted() {
  if (GameController* game = GameController::GetInstance()) game->wordContent->LogEventFailCount();
  GameManager::gameSound->Play("level_pass");

  const PlayerData& player = *GameManager::playerData;
  // The count and both flags describe the level just won, so they are taken before CheckUnlock
  // moves the indices. In a chapter of 12, index 11 makes isSectionPass_ true.
  sectionLevelCount_ = GameManager::gameLevel->GetCount(player.currentSectionIndex);
  isLastLevel_ = player.IsLast();
  isSectionPass_ = player.currentLevelIndex + 1 == sectionLevelCount_;
  if (isLastLevel_) EzAnalytics::LogEvent("act_level_pass", "show_level_pass", GameManager::gameLevel->CurLevelName());

  // ShowPass must come before CheckUnlock: the row compares its cells with currentLevelIndex, and
  // after a chapter's last level that index is back at 0, which would leave only the first cell
  // passed.
  ShowPass();
  CheckUnlock();
  if (isLastLevel_ && LocationNotification::IsNotificationAllow()) LocationNotification::SetNotification(true);
}

void WinDialog::ShowPass() {
  chapterIndex_ = std::to_string(GameManager::playerData->currentSectionIndex + 1);
  sectionTitle->setText("Chapter " + chapterIndex_);
  progressBlock().setActive(isLastLevel_);
  replayPanel->setActive(!isLastLevel_);
  if (isLastLevel_) ShowProgress();

  const bool endsChapter = isLastLevel_ && isSectionPass_;
  titleImage->setSprite(endsChapter ? sectionSprite : levelSprite);
  titleText->setText(endsChapter ? "Chapter Complete" : "Level Complete");
  endsChapter ? OfferGift() : LevelPass();
}

void WinDialog::ShowProgress() {
  for (int index = 0; index < sectionLevelCount_; ++index) {
    WinDialogLevelItem& cell = WinDialogLevelItem::Create(*sectionLevelPanel, winDialogLevelItemPrefab, index);
    // The target has to be set before setIsLastLevelInSection, which may send the gift off at
    // once.
    cell.giftTragetTransform = giftRectTransform;
    // With level index 3 just won, cells 0 to 2 are full at once, cell 3 fills over a second and
    // the rest stay empty.
    if (cell.isPassed) cell.PlayProgress(index == GameManager::playerData->currentLevelIndex ? kFillTime : 0);
    cell.setIsLastLevelInSection(index + 1 == sectionLevelCount_);
    winDialogLevelItems_.emplace_back(cell);
  }
}

void WinDialog::CheckUnlock() {
  // Keeps the modulo below from dividing by zero.
  if (sectionLevelCount_ == 0) return;
  PlayerData& player = *GameManager::playerData;
  // In a chapter of 12, index 4 becomes 5, while index 11 wraps to 0 and the section moves on.
  player.currentLevelIndex = (player.currentLevelIndex + 1) % sectionLevelCount_;
  if (isSectionPass_) ++player.currentSectionIndex;
  // A replayed level moves only the current position. The frontier, the saved grid and the rating
  // prompt belong to a first win.
  if (!isLastLevel_) return;

  player.setUnlockSectionIndex(player.currentSectionIndex);
  player.setUnlockLevelIndex(player.currentLevelIndex);
  // Only now: a player who quit before this frame comes back to the full grid, not to an empty one.
  player.SaveLevelBoxProgress({});
  // The indices have already advanced, so level index 0 means that a chapter has just ended. The
  // earliest prompt comes on entering section index 2, after the second chapter.
  if (player.currentSectionIndex >= kFirstChapterToAskRating && player.currentLevelIndex == 0 && player.ShouldRate()) {
    GameManager::gameStatus->shouldShowRate = true;
  }
}

void WinDialog::ClearChoices() {
  for (Node* block : {&progressBlock(), replayPanel.get(), choicePanel.get()}) block->setActive(false);
}

void WinDialog::ShowResult(int coins) {
  resultPanel->setActive(true);
  resultCoinTest->setText("+" + std::to_string(coins));
}

Action WinDialog::Continuation(bool isChapterPass, float delay) {
  return [self = Ref(*this), isChapterPass, delay] {
    if (self) self->Continue(isChapterPass, delay);
  };
}

void WinDialog::Continue(bool /*isChapterPass*/, float delay) {
  // The exchange returns the old flag, so a second tap during the delay finds it true and starts
  // no second timer.
  if (std::exchange(isWaitClosing_, true)) return;
  After(delay, [this] { WaitClose(); });
}

void WinDialog::WaitClose() {
  isWaitClosing_ = false;
  Close();
  const PlayerData& player = *GameManager::playerData;
  const bool allPassed =
      GameManager::gameLevel->IsAllLevelPass(player.currentSectionIndex, player.currentLevelIndex + 1);
  GameManager::gameScene->LoadScene(allPassed ? "Level" : "Game");
}

void WinDialog::Cancel() {
  if (!CanClose()) return;
  if (GameController* game = GameController::GetInstance()) game->DestroyWords();
  winDialogLevelItems_.clear();
  Dialog::Cancel();
}

}  // namespace Lexivo
