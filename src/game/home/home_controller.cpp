/*
 * Greets the player in the home scene. The first visit checks for the daily lottery and then for
 * the guide to the daily puzzle, later ones go straight to the guide; coming back from a pause
 * refreshes the network date and checks the lottery again.
 */
#include "game/home/home_controller.h"

#include "framework/platform/ez_analytics.h"
#include "framework/platform/ez_device.h"
#include "game/managers.h"

namespace Lexivo {

void HomeController::DoAwake() {
  const bool isFirstVisit = ++GameManager::gameStatus->homeCount == 1;
  GameManager::gameMusic->PlayHome();
  if (isFirstVisit) {
    EzAnalytics::LogEvent("scr_home", "show_game_prepare", GameManager::gameLevel->CurLevelName());
    // The callback may come after the scene has gone, hence the test of `self`.
    CheckShowDailyLottery([self = Ref(*this)] {
      if (self) self->AfterDailyLottery();
    });
  } else {
    CheckShowHomeDailyDialog();
  }
  CheckHomeDialyPoint();
}

void HomeController::EachFrame() {
  // Not even from under the coin overlay, which other scenes disregard.
  const GameDiglog& dialogs = *GameManager::gameDialog;
  if (dialogs.BackPressedOnScene() && dialogs.ShowingDialogs().empty()) EzQuit::Quit();
}

void HomeController::WhenPaused(bool paused) {
  BaseController::WhenPaused(paused);
  if (paused) return;
  // The lottery check waits for the date, since the day may have changed during the pause.
  GameManager::gameStatus->UpdateNetWorkDateTime([self = Ref(*this)] {
    if (self) self->CheckShowDailyLottery();
  });
}

void HomeController::OnShopClick() { GameManager::gameDialog->Open("ShopDialog"); }

void HomeController::OnModleClick() { GameManager::gameDialog->Open("ModleDialog"); }

void HomeController::CheckShowHomeDailyDialog() {
  if (GameManager::playerData->shouldShowHomeDailyDialog()) GameManager::gameDialog->Open("HomeDailyGuideDialog");
}

void HomeController::CheckHomeDialyPoint() {
  dailyRedPoint->setActive(GameManager::playerData->shouldShowHomeDailyPoint());
}

}  // namespace Lexivo
