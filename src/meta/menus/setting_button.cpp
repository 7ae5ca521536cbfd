/*
 * Picks the menu at the moment of the click and logs where it was opened: a level in progress
 * comes first, then the home screen.
 */
#include "meta/menus/setting_button.h"

#include "engine/ui/button.h"
#include "framework/platform/ez_analytics.h"
#include "game/home/home_controller.h"
#include "game/managers.h"
#include "game/play/game_controller.h"

namespace Lexivo {
namespace {

void OpenMenu() {
  // A completed level falls through to the home check, so without a HomeController the click does
  // nothing.
  if (const GameController* game = GameController::GetInstance(); game && !game->isGameComplete) {
    EzAnalytics::LogEvent("scr_game", "click_button_menu");
    GameManager::gameDialog->Open("SettingDialog");
  } else if (HomeController::GetInstance()) {
    EzAnalytics::LogEvent("scr_home", "click_button_menu");
    GameManager::gameDialog->Open("HomeSettingDialog");
  }
}

}  // namespace

void SettingButton::WhenCreated() { node().Get<Button>()->onClick.Subscribe(*this, OpenMenu); }

}  // namespace Lexivo
