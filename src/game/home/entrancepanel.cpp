/*
 * Offers the next level and the daily puzzle and carries out the player's choice. On start the
 * unlocked chapter decides the daily status, which Show stores, turns into a play picture and
 * passes to the listeners; a later tap on the daily button acts by the stored status.
 */
#include "game/home/entrancepanel.h"

#include "engine/tween/tween.h"
#include "framework/platform/ez_analytics.h"
#include "game/managers.h"
#include "modes/daily/daily_dialog.h"
#include "modes/daily/game_daily_puzzle_level.h"

namespace Lexivo {
namespace {

// Where the halves go as they part: well off any screen.
constexpr float kTopExit = 3500;
constexpr float kBottomExit = -2000;
constexpr float kExitTime = 1;

// Chapter numbers start at 1 but GetCount takes an index: with enableDailySection 4 and 20 levels
// in the third chapter, `chapter` is 3, GetCount(2) is 20 and the message names level 3-20.
void TellWhatUnlocksTheDailyPuzzle() {
  const int chapter = GameManager::gameConfig->enableDailySection - 1;
  const int lastLevel = GameManager::gameLevel->GetCount(chapter - 1);
  GameManager::gameMessage->ShowMessage(fmt::format("Complete level {}-{} to unlock", chapter, lastLevel));
}

// The calendar opens only when today's puzzle is already played; a fully passed catalogue stops
// the player before either.
void EnterTheDailyPuzzle() {
  if (GameManager::gameDaily->IsAllLevelPass()) {
    GameManager::gameMessage->ShowMessage("Wait for new levels update");
  } else if (Entrancepanel::IsDailyDeady()) {
    GameManager::gameScene->LoadScene("Crossy");
  } else if (const auto calendar = GameManager::gameDialog->Open<DailyDialog>("DailyDialog")) {
    calendar->DoWait();
  }
}

}  // namespace

// With showDailySection 2 and enableDailySection 4, section indices 0 and 1 hide the daily puzzle,
// 2 shows it locked, and 3 and up open it.
void Entrancepanel::WhenStarted() {
  const int section = GameManager::playerData->unlockSectionIndex();
  const GameConfig& config = *GameManager::gameConfig;
  if (section >= config.enableDailySection - 1) return OnDailyEnable();
  section < config.showDailySection ? OnDailyHide() : OnDailyDisable();
}

void Entrancepanel::Show(DailyStatus status) {
  dailyStatus = status;
  playImage->setSprite(status == DailyStatus::HIDE ? playNormalSprite : playDailySprite);
  playImage->SetNativeSize();
  onDailyStatus(status);
}

void Entrancepanel::OnPlayClick() {
  EzAnalytics::LogEvent("scr_home", "click_button_play");
  Animate(*this, topTransform).MoveY(kTopExit, kExitTime).Ease(Ease::InOutQuad);
  Animate(*this, bottomTransform).MoveY(kBottomExit, kExitTime).Ease(Ease::InOutQuad);
  GameManager::gameScene->LoadScene(GameManager::gameLevel->IsAllLevelPass() ? "Level" : "Game");
}

void Entrancepanel::OnDailyClick() {
  GameManager::playerData->setShouldShowHomeDailyPoint(false);
  if (dailyStatus == DailyStatus::DISABLE) TellWhatUnlocksTheDailyPuzzle();
  if (dailyStatus == DailyStatus::ENABLE) EnterTheDailyPuzzle();
}

bool Entrancepanel::IsDailyDeady() { return PlayerData::IsLaterDay(GameManager::playerData->lastDailyTime()); }

}  // namespace Lexivo
