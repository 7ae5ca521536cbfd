/*
 * Runs one play of a level, from the slide-in to the ending dialog. On waking it takes the current
 * level, and once the halves have arrived it fills the grid, then the letters, and shows the
 * banner and at most one greeting. A win and a resumed ending both go through EndLevel, which sets
 * isGameComplete so that neither can end the level again, and which chooses the verse or the win
 * dialog. The pass-time clock and the win report are touched only on the player's frontier, so
 * replays leave them alone.
 */
#include "game/play/game_controller.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/scenes.h"
#include "framework/platform/ez_analytics.h"
#include "game/grid/word_content.h"
#include "game/guides/guide_dialog.h"
#include "game/hints/combo.h"
#include "game/managers.h"
#include "game/play/level_pass_time.h"
#include "game/wheel/letter_content.h"
#include "meta/verses/game_wisdom.h"
#include "services/ads/game_ad_manager.h"
#include "services/ads/sdk/tovalo_ad.h"

namespace Lexivo {
namespace {

constexpr int kMarketingLevelIndex = 69;
// Seconds from the last word to the dialog.
constexpr float kVersePause = 0.8f;
constexpr float kWinPause = 1;

bool OnFrontier() { return GameManager::playerData->IsLast(); }

Tween SlideIn(Component& owner, Node& half, float fromHeight) {
  // Hidden until its tween starts, so that the half is not seen at its resting place before it
  // slides in.
  half.setActive(false);
  return Animate(owner, half).MoveY(fromHeight, 1).From().Ease(Ease::InOutQuad).OnStart([&half] {
    half.setActive(true);
  });
}

}  // namespace

void SlideHalvesIn(Component& owner, Node& top, Node& bottom, Action onArrived) {
  SlideIn(owner, top, 3500);
  // Both halves are given the same duration, and only this one reports, so onArrived runs once.
  SlideIn(owner, bottom, -2000).OnComplete(std::move(onArrived));
}

void GameController::DoAwake() {
  levelBean = GameManager::gameLevel->CurrentLevel();
  // Must return before anything below reads the level. The chapter list is opened instead.
  if (!levelBean) {
    Start(LeaveForChapterList());
    return;
  }
  levelText->setText("Level " + levelBean->levelName);
  if (OnFrontier()) EzAnalytics::LogEvent("scr_game", "show_game_view");
  if (!GameManager::playerData->ShouldShowGuide()) Every(0.2, 2, [this] { UpdateGift(); });
  GameManager::gameMusic->PlayGame();
  SlideHalvesIn(*this, *topTransform, *bottomTransform, [this] { StartLevel(); });
}

Routine GameController::LeaveForChapterList() {
  while (GameManager::gameScene->loadingScene()) co_await NextFrame();
  // Waits for the scene change that brought the player here, so that two changes do not overlap.
  GameManager::gameScene->LoadScene("Level");
}

void GameController::StartLevel() {
  // The player left during the slide-in: the timer would run on in the next scene, and a greeting go unseen.
  if (GameManager::gameScene->loadingScene()) return;
  wordContent->setLevelBean(levelBean);
  // Filling the grid may already have ended the level; letters and a greeting would then come up
  // over the ending.
  if (isGameComplete) return;
  letterContent->setLevelBean(levelBean);
  Init();
}

void GameController::Init() {
  if (OnFrontier()) LevelPassTime::instance().TimingInGameStart();
  const std::string& cameFrom = GameManager::gameScene->lastSceneName();
  // An entry from any other scene clears the switch, so Greet shows no interstitial this time. It
  // is set again after Greet, ready for the next entry.
  if (cameFrom != "Game" && cameFrom != "Challenge" && cameFrom != "Quiz" && cameFrom != "Snake") {
    GameManager::gameStatus->gameSceneShouldAd = false;
  }
  CheckShowBanner();
  Greet();
  GameManager::gameStatus->gameSceneShouldAd = true;
}

// The first case that fits wins, so the order is the priority. The first three need the frontier,
// while the interstitial can also greet a replay.
void GameController::Greet() {
  PlayerData& player = *GameManager::playerData;
  const GameConfig& config = *GameManager::gameConfig;
  const GameStatus& status = *GameManager::gameStatus;
  // With the default settings, a LevelClearedIndex of 7 gives 8, the lottery's level, and 11 gives
  // 12, the first with interstitials.
  const int frontierNumber = player.LevelClearedIndex() + 1;
  if (OnFrontier() && player.shouldShowDailyLotteryInLevel() && frontierNumber == config.dailyLettoryShowLevel) {
    GameManager::gameDialog->Open("DailyLotteryDialog");
    player.setShouldShowDailyLotteryInLevel(false);
  } else if (OnFrontier() && player.IsLast(1, 0)) {
    GameManager::gameDialog->Open("VerseClickGuideDialog");
  } else if (OnFrontier() && status.shouldShowRate) {
    GameManager::gameDialog->Open("RateDialog");
  } else if (status.gameSceneShouldAd && !player.isRemoveADS() && frontierNumber >= config.interFirstShowLevel) {
    showLevelPassAd();
  }
}

void GameController::EachFrame() {
  // Once the level is complete an ending dialog is on its way, so the back key no longer opens the
  // settings.
  if (!isGameComplete && GameManager::gameDialog->BackPressedOnScene()) GameManager::gameDialog->Open("SettingDialog");
}

void GameController::WhenPaused(bool paused) {
  if (paused) {
    if (OnFrontier()) LevelPassTime::instance().TimingPause();
    ADSDKv3::TovaloAd::Get().HideBanner(GameAdID::BannerID);
  } else {
    // The day may have changed while the game was away, so the lottery is checked only after a new
    // time has been fetched.
    GameManager::gameStatus->UpdateNetWorkDateTime([self = Ref(*this)] {
      if (self) self->CheckShowDailyLottery();
    });
    if (OnFrontier()) LevelPassTime::instance().TimingStart();
    CheckShowBanner();
  }
  BaseController::WhenPaused(paused);
}

void GameController::WhenDestroyed() {
  BaseController::WhenDestroyed();
  DestroyAd();
}

Combo& GameController::CreateCombo(int comboCount, Action onComplete) {
  Combo& combo = Combo::Create(*dynamicParent, comboPrefab, comboCount, std::move(onComplete));
  // Before its coin sets off, so that the coin leaves from where the praise shows.
  if (const GuideDialog* guide = Scenes::Find<GuideDialog>()) guide->KeepClear(combo.node(), Vec3(kPraiseSwell));
  return combo;
}

void GameController::HideEvaluate() { evaluateObj->setActive(false); }

void GameController::PrepareLeaveGameScene() {
  if (OnFrontier()) LevelPassTime::instance().TimingLeaveGameScene();
  letterContent->DestroyBlocks(false);
}

void GameController::DestroyWords() { wordContent->DestroyBoxes(); }

void GameController::GameComplete(float delay) {
  if (isGameComplete) return;
  EndLevel(delay);
  if (OnFrontier()) ReportWin();
}

void GameController::ResumeEnding() {
  // Skips ReportWin, so the ending sends no win figures and leaves the level's counters as they
  // are.
  if (!isGameComplete) EndLevel(0);
}

void GameController::EndLevel(float delay) {
  isGameComplete = true;
  GameManager::gameSound->Play("level_end", 0.5f);
  DestroyAd();
  letterContent->DestroyBlocks(true);
  // The pause is added to the caller's delay: with 0.5 the verse dialog opens after 1.3 seconds
  // and the win dialog after 1.5.
  TakesVerseRoute() ? OpenEnding("WisdomCollectionDialog", delay + kVersePause) : DoWin(delay + kWinPause);
}

void GameController::DoWin(float delay) { OpenEnding("WinDialog", delay); }

void GameController::OpenEnding(const char* dialog, float delay) {
  // Keeping the bare pointer until the timer fires is sound only because the callers pass string
  // literals.
  After(delay, [dialog] {
    GameManager::gameMusic->Pause(true);
    GameManager::gameDialog->Open(dialog);
  });
}

bool GameController::TakesVerseRoute() const {
  const PlayerData& player = *GameManager::playerData;
  const int chapter = player.unlockSectionIndex();
  // A chapter's verse is offered once: in chapter 4, a lastCompleteWisdom of 4 rules it out and 3
  // does not. A chapter with an empty verse has nothing to collect.
  if (!OnFrontier() || player.lastCompleteWisdom() >= chapter || GameManager::gameWisdom->GetBible(chapter).empty())
    return false;
  // The last level is the last chance to collect the verse, whether or not it uncovers a letter.
  return FillinBible() || player.unlockLevelIndex() + 1 == GameManager::gameLevel->GetCount(chapter);
}

bool GameController::FillinBible() const {
  const int chapter = GameManager::playerData->unlockSectionIndex();
  const std::string visible = GameManager::gameWisdom->GetDeficiency(chapter);
  // True when the level has a letter that the verse needs and that is not yet visible. With "AE"
  // visible, the letters "TEA" and the verse "Great", the t decides it. The unsigned parameter
  // keeps toupper defined for bytes above 127.
  return std::ranges::any_of(GameManager::gameWisdom->GetBible(chapter), [&](unsigned char character) {
    const auto letter = static_cast<char>(std::toupper(character));
    return visible.find(letter) == std::string::npos && levelBean->letters.find(letter) != std::string::npos;
  });
}

void GameController::ReportWin() const {
  PlayerData& player = *GameManager::playerData;
  const std::string& name = levelBean->levelName;
  EzAnalytics::LogEvent("act_level_pass", "show_level_pass_time", name, LevelPassTime::instance().TimingStop());
  EzAnalytics::LogEvent("act_level_pass", "show_level_diamonds_use", name, player.level_diamonds_use());
  EzAnalytics::LogEvent("act_level_pass", "show_level_hints_use", name, player.level_hints_use());
  // Reset only after both counts are sent, so that the next level starts from 0.
  player.setLevel_diamonds_use(0);
  player.setLevel_hints_use(0);

  if (!player.IsIn7Day() || levelBean->levelIndex != kMarketingLevelIndex) return;
  EzAnalytics::FBLogEvent("act_user_marketing_level_pass_user", 0.f);
  EzAnalytics::AFLogEvent("act_user_marketing_level_pass_user");
  EzAnalytics::LogEvent("act_user_marketing", "level_pass_user");
}

}  // namespace Lexivo
