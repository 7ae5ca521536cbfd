#include "game/play/level_pass_time.h"

#include <algorithm>

#include "game/managers.h"
#include "game/play/game_controller.h"

namespace Lexivo {
namespace {

// The most whose milliseconds fit an int.
constexpr float kLongestSeconds = 2'000'000;

// The player goes on playing under these two.
bool IsUnderOverlay() {
  const GameDiglog& dialogs = *GameManager::gameDialog;
  return dialogs.IsDialogShowing("GuideDialog") || dialogs.IsDialogShowing("CoinAnimationDialog");
}

}  // namespace

LevelPassTime::LevelPassTime() : time_(Prefs::GetFloat(LEVEL_PASS_TIME)) {
  GameManager::gameDialog->onDialogOpen.Subscribe([](const std::string&) { instance().TimingPause(); });
  GameManager::gameDialog->onDialogClose.Subscribe([](const std::string&) { instance().TimingStart(); });
}

void LevelPassTime::setTime(float seconds) {
  time_ = seconds;
  Prefs::SetFloat(LEVEL_PASS_TIME, seconds);
}

// A won level leaves isInGameScene_ set, so a replay that follows must be told from the frontier here.
bool LevelPassTime::IsLevelInPlay() const {
  const GameController* game = GameController::GetInstance();
  return isInGameScene_ && game && !game->isGameComplete && GameManager::playerData->IsLast();
}

float LevelPassTime::SpanSoFar() const {
  return state_ == State::Timing ? static_cast<float>(Clock::Time() - timeStart_) : 0;
}

bool LevelPassTime::TimingInGameStart() {
  isInGameScene_ = true;
  return TimingStart();
}

bool LevelPassTime::TimingStart() {
  if (!IsLevelInPlay() || state_ == State::Timing) return false;
  if (GameManager::gameDialog->IsDialogShowing() && !IsUnderOverlay()) return false;
  timeStart_ = Clock::Time();
  state_ = State::Timing;
  return true;
}

bool LevelPassTime::TimingPause() {
  if (!IsLevelInPlay() || state_ != State::Timing || IsUnderOverlay()) return false;
  setTime(time_ + SpanSoFar());
  state_ = State::Paused;
  return true;
}

void LevelPassTime::TimingLeaveGameScene() {
  TimingPause();
  isInGameScene_ = false;
}

int LevelPassTime::TimingStop() {
  if (state_ != State::Timing && state_ != State::Paused) return -1;
  const float total = time_ + SpanSoFar();
  setTime(0);
  state_ = State::Stop;
  // The stored part may be anything, even not a number.
  return total > 0 ? static_cast<int>(std::min(total, kLongestSeconds) * 1000) : 0;
}

}  // namespace Lexivo
