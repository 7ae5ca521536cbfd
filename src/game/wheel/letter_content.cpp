/*
 * Connects the letter wheel to the current level and plays the tutorials for the first levels. A
 * new level builds the tiles and calls ShowGuide, which picks a tutorial from the player's
 * progress; the end of a gesture or a shuffle calls it again. The hand guides run as one
 * coroutine, kept in showGuideCoroutine_, followed by one tween, guideTweener_. StopGuide ends
 * both, except during the second level's opening wait.
 */
#include "game/wheel/letter_content.h"

#include <algorithm>

#include "framework/geometry/ez_path.h"
#include "framework/platform/ez_analytics.h"
#include "game/grid/word_content.h"
#include "game/guides/guide_dialog.h"
#include "game/managers.h"
#include "game/play/game_controller.h"

namespace Lexivo {
namespace {
constexpr float kBannerRoom = 125;
// Seconds before the hand sets off.
constexpr float kFirstGuideDelay = 1.5f;
constexpr float kRepeatGuideDelay = 2;
constexpr float kSecondLevelPatience = 3.5f;
}  // namespace

void LetterContent::setLevelBean(const LevelBean* level) {
  levelItem_ = level;
  // Must precede ShowGuide, which gives up when there are no tiles.
  BuildTiles(level->letters);
  ShowGuide(kFirstGuideDelay);
}

void LetterContent::setHasAd(bool hasAd) {
  // The offset is changed relative to its present value, so repeating the same state would add up:
  // two calls with true would move the edge by 250 instead of 125.
  if (std::exchange(hasAd_, hasAd) == hasAd) return;
  node().setOffsets(node().offsetMin() + Vec2(0, hasAd ? kBannerRoom : -kBannerRoom), node().offsetMax());
  UpdatePosition();
}

void LetterContent::Shuffle() {
  if (!levelItem_ || IsLevelComplete()) return;
  EzAnalytics::LogEvent("scr_game", "click_button_extra_word", levelItem_->levelName);
  // The hand's path runs through the old tile positions. WhenShuffled starts a guide afresh.
  StopGuide();
  LetterWheel::Shuffle();
}

void LetterContent::DestroyBlocks(bool isGameComplete) {
  isGameComplete ? ShrinkTiles() : RecycleTiles();
  StopGuide();
}

bool LetterContent::IsLevelComplete() const { return GameController::GetInstance()->isGameComplete; }

bool LetterContent::CheckWord(const std::string& word) {
  // While a guide dialog is present it judges the words, and the board's word content is not
  // asked.
  return guideDialog_ ? guideDialog_->CheckAnswer(word) : GameController::GetInstance()->wordContent->CheckAnswer(word);
}

void LetterContent::WhenGestureEnds() { ShowGuide(kRepeatGuideDelay); }

void LetterContent::WhenShuffled() { ShowGuide(kRepeatGuideDelay); }

void LetterContent::ShowGuide(float delay) {
  if (letterBlocks.empty() || IsLevelComplete()) return;
  const PlayerData& player = *GameManager::playerData;
  if (player.ShouldShowGuide()) {
    ShowFirstLevelGuide(delay);
  } else if (player.ShouldShowGuide1_2()) {
    // This branch shows nothing once the key button has been clicked, yet it still keeps the later
    // guide from being considered.
    ShowLevel1_2Guide();
  } else if (player.ShouldShowGuide1_3() && !std::exchange(is1_3Guided_, true)) {
    GameManager::gameDialog->Open("HintClickGuideDialog");
  }
}

void LetterContent::ShowFirstLevelGuide(float delay) {
  if (!guideDialog_) guideDialog_ = GameManager::gameDialog->Open<GuideDialog>("GuideDialog");
  if (guideDialog_ && !guideDialog_->words.empty()) showGuideCoroutine_ = Start(StartShowGuide(delay, 1, {}));
}

void LetterContent::ShowLevel1_2Guide() {
  // Gestures made during the opening wait neither restart it nor add a second routine.
  if (!isKeyButtonClick_ && !isLevel1_2GuideWaiting_) showGuideCoroutine_ = Start(RunLevel1_2Guide());
}

Routine LetterContent::RunLevel1_2Guide() {
  // Only the first run waits here. Its hand sets off after about 3.5 + 1.5 = 5 s, and later runs
  // need just the 1.5 s.
  if (std::exchange(isLevel1_2GuideFirst_, false)) {
    isLevel1_2GuideWaiting_ = true;
    co_await Seconds(kSecondLevelPatience);
    isLevel1_2GuideWaiting_ = false;
  }
  // KeyButtonClick may have come during the wait, which StopGuide lets run on, so this check is
  // what ends the routine.
  if (isKeyButtonClick_) co_return;
  guideWords_ = GameController::GetInstance()->wordContent->GetGuideWords();
  const Action again = [this] { ShowLevel1_2Guide(); };
  co_await StartShowGuide(kFirstGuideDelay, 0.8f, again);
}

Routine LetterContent::StartShowGuide(float delay, float secondsPerStroke, Action onComplete) {
  // The word that has just been released is judged in between.
  co_await NextFrame();
  // Worked out after the pause so that the path uses the tiles' present places and the dialog's
  // present words.
  InitGuidePath();
  if (IsLevelComplete() || isDragging || !canDraw || guidePaths_.empty() || guidePaths_.front().empty()) co_return;

  // Clears the hand and trail of an earlier run before the new path begins.
  HideHand();
  handTransform->setWorldPosition(guidePaths_.front().front());
  // A word of n letters has n - 1 strokes: four letters take 3 s at 1 s per stroke and 2.4 s at
  // 0.8 s.
  const float seconds = secondsPerStroke * static_cast<float>(guideWords_.front().size() - 1);
  guideTweener_ = Animate(*this, handTransform).WorldPath(guidePaths_.front(), seconds).Ease(Ease::Linear).Delay(delay);
  guideTweener_.OnStart([this] { handTransform->setActive(true); })
      .OnUpdate([this] { guideLineRenderer->points.push_back(handTransform->worldPosition()); })
      .OnComplete([this, onComplete] {
        HideHand();
        // Either way the guide repeats: the second level passes its own restart, and the first
        // level falls back to ShowGuide.
        onComplete ? onComplete() : ShowGuide(kRepeatGuideDelay);
      });
}

void LetterContent::InitGuidePath() {
  // Without a dialog, the words that RunLevel1_2Guide stored are kept.
  if (guideDialog_) guideWords_ = guideDialog_->words;
  guidePaths_.clear();
  for (const std::string& word : guideWords_) {
    std::vector<Vec3> points;
    for (const char letter : word) {
      const auto tile =
          std::ranges::find(letterBlocks, letter, [](const auto& block) { return block->letter->letter(); });
      // A letter with no tile is left out of the path.
      if (tile != letterBlocks.end()) points.push_back((*tile)->position());
    }
    guidePaths_.push_back(EzPath::GetSmoothPoints(points));
  }
}

void LetterContent::StopGuide() {
  // Stopping the routine in its wait would leave isLevel1_2GuideWaiting_ true, and
  // ShowLevel1_2Guide would then never start again.
  if (!isLevel1_2GuideWaiting_) showGuideCoroutine_.Stop();
  HideHand();
}

void LetterContent::HideHand() {
  // Killed first, since a running tween would go on adding points to the trail cleared below.
  guideTweener_.Kill();
  handTransform->setActive(false);
  guideLineRenderer->points.clear();
}

void LetterContent::KeyButtonClick() {
  if (isKeyButtonClick_ || !GameManager::playerData->ShouldShowGuide1_2()) return;
  // Set before anything else, as it stops a waiting routine from going on and ShowLevel1_2Guide
  // from starting another.
  isKeyButtonClick_ = true;
  StopGuide();
}

}  // namespace Lexivo
