#include "meta/menus/setting_button.h"

#include "engine/ui/button.h"
#include "framework/platform/ez_analytics.h"
#include "game/managers.h"

namespace Lexivo {
namespace {

void OpenMenu() {
  if (GameManager::gameScene->currentSceneName() == "Game") {
    EzAnalytics::LogEvent("scr_game", "click_button_menu");
    GameManager::gameDialog->Open("SettingDialog");
  } else {
    EzAnalytics::LogEvent("scr_home", "click_button_menu");
    GameManager::gameDialog->Open("HomeSettingDialog");
  }
}

}  // namespace

void SettingButton::WhenCreated() { node().Get<Button>()->onClick.Subscribe(*this, OpenMenu); }

}  // namespace Lexivo
