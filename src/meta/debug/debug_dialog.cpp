/*
 * Connects the debug panel's controls to the setters of PlayerData, with toggles and sliders
 * starting from the stored values. Sliders for sections, levels and side modes count from 1 while
 * the stored indexes count from 0, so their callbacks subtract 1. The level slider depends on the
 * section slider: moving the section gives it a new range and returns it to level 1.
 */
#include "meta/debug/debug_dialog.h"

#include <algorithm>

#include "framework/time/date_pattern.h"
#include "game/managers.h"
#include "modes/challenge/game_challenge.h"
#include "modes/quiz/game_quiz_level.h"
#include "modes/snake/game_snake_level.h"

namespace Lexivo {
namespace {

constexpr int kMostAds = 20;

PlayerData& Player() { return *GameManager::playerData; }

// The saved grid is the frontier level's, so it also goes whenever the frontier is moved.
void ForgetGrid() { Player().SaveLevelBoxProgress({}); }

void Bind(Toggle& toggle, bool stored, void (PlayerData::*store)(bool)) {
  // Set before subscribing, so that showing the stored value does not write it back.
  toggle.setIsOn(stored);
  toggle.onValueChanged.Subscribe([store](bool on) { (Player().*store)(on); });
}

// The slider's top value stands for every level passed.
void BindSideMode(SliderPlus& slider, int count, int index, void (PlayerData::*store)(int)) {
  const auto storeIndex = [store](int value) { (Player().*store)(value - 1); };
  // With a count of 10 the slider runs from 1 to 11: index 3 shows as 4, and 11 stores 10, one
  // past the last index. The clamp keeps a stored index beyond the count within the range.
  slider.Init(1, count + 1, storeIndex, std::clamp(index, 0, count) + 1);
}

}  // namespace

void DebugDialog::WhenStarted() {
  SetUpToggles();
  SetUpButtons();
  SetUpSliders();
}

void DebugDialog::SetUpToggles() {
  Bind(*toggleBuyAnyItem, Player().isBuyAnyItem(), &PlayerData::setIsBuyAnyItem);
  Bind(*toggleRemoveADS, Player().isRemoveADS(), &PlayerData::setIsRemoveADS);
  Bind(*toggleShowDaily, Player().shouldShowDailyDialog(), &PlayerData::setShouldShowDailyDialog);
  Bind(*toggleShowHomeDaily, Player().shouldShowHomeDailyDialog(), &PlayerData::setShouldShowHomeDailyDialog);
  Bind(*toggleShowFirstRecharge, Player().shouldShowFirstRecharge(), &PlayerData::setShouldShowFirstRecharge);
}

void DebugDialog::SetUpButtons() {
  buttonClearBoxProgerss->onClick.Subscribe(ForgetGrid);
  buttonClearChallengeHints->onClick.Subscribe([] { Player().setLastHintChallengeSection(0); });
  buttonClearDailyTime->onClick.Subscribe([] { Player().setLastDailyTime(BaseFramework::DatePattern::kMinDate); });
}

void DebugDialog::SetUpSliders() {
  // The handlers bound to this pointer keep it, while those that call Player() look it up each
  // time, so the PlayerData object must stay the same as long as the panel lives.
  PlayerData& player = Player();
  sliderCoin->Init(std::bind_front(&PlayerData::setCoin, &player), player.coin());
  sliderInterstitial->Init(0, kMostAds, std::bind_front(&PlayerData::setInterstitialAdCount, &player),
                           player.interstitialAdCount());
  sliderReward->Init(0, kMostAds, std::bind_front(&PlayerData::setRewardDayCount, &player), player.rewardDayCount());
  // Init installs the handler after moving the slider, so showing the section here does not run
  // OnSectionChange, which would reset the level.
  sliderSection->Init(1, GameManager::gameLevel->GetCount(), std::bind_front(&DebugDialog::OnSectionChange, this),
                      player.unlockSectionIndex() + 1);
  SetUpLevelSlider(player.unlockLevelIndex() + 1);
  BindSideMode(*sliderQuiz, GameManager::gameQuiz->GetCount(), player.currentQuizIndex(),
               &PlayerData::setCurrentQuizIndex);
  BindSideMode(*sliderSnake, GameManager::gameSnake->GetCount(), player.currentSnakeIndex(),
               &PlayerData::setCurrentSnakeIndex);
  BindSideMode(*sliderChallenge, GameManager::gameChallenge->GetCount(), player.currentChallengeIndex(),
               &PlayerData::setCurrentChallengeIndex);
}

void DebugDialog::SetUpLevelSlider(int level) {
  const auto store = [](int value) {
    Player().setUnlockLevelIndex(value - 1);
    Player().currentLevelIndex = value - 1;
    ForgetGrid();
  };
  // The range comes from the stored section, so that must be written before this call. When the
  // slider is set up again, its move to 1 still reaches the earlier handler, which stores level
  // index 0.
  sliderLevel->Init(1, GameManager::gameLevel->GetCount(Player().unlockSectionIndex()), store, level);
}

void DebugDialog::OnSectionChange(int value) {
  Player().setUnlockSectionIndex(value - 1);
  Player().currentSectionIndex = value - 1;
  // The index before the chosen section: slider value 3 stores section 2 above and 1 here, and
  // value 1 stores -1.
  Player().setLastCompleteWisdom(value - 2);
  ForgetGrid();
  SetUpLevelSlider(1);
}

void DebugDialog::OnCrossyChange(int value) { Player().setCurrentDailyIndex(value - 1); }

}  // namespace Lexivo
