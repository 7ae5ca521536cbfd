/*
 * Carries out the choices in the level's menu and sends analytics events for both menus. Choices
 * that lead to another scene report the click, let a running game prepare for leaving, close the
 * menu without animation and then load the scene.
 */
#include "meta/menus/setting_dialog.h"

#include "framework/platform/ez_analytics.h"
#include "framework/platform/ez_device.h"
#include "game/grid/word_content.h"
#include "game/managers.h"
#include "game/play/game_controller.h"

namespace Lexivo {
namespace {

void Report(const std::string& action, const std::string& label = "") {
  EzAnalytics::LogEvent("dlg_game_menu", action, label);
}

std::string Level() { return GameManager::gameLevel->CurLevelName(); }

}  // namespace

void SettingDialog::WhenActivated() {
  // Set again on each activation, because CloseAtOnce leaves it false, and ahead of the base call
  // so that it is in place when that runs.
  doAnimation = true;
  Dialog::WhenActivated();
  Report("show_dlg_menu", Level());
}

void SettingDialog::WhenStarted() {
  onBackBlankClick = [] { Report("click_button_close"); };
}

void SettingDialog::CloseAtOnce() {
  doAnimation = false;
  Close();
}

void SettingDialog::OnCloseClick() {
  Report("click_button_close");
  Close();
}

void SettingDialog::OnLevelClick() {
  Report("click_button_chapter");
  // Without a running game only this step is skipped; the menu still closes and the scene still
  // loads.
  if (GameController* game = GameController::GetInstance()) game->PrepareLeaveGameScene();
  CloseAtOnce();
  GameManager::gameScene->LoadScene("Level");
}

void SettingDialog::OnHomeClick() {
  Report("click_button_home");
  if (GameController* game = GameController::GetInstance()) {
    // Done before LoadScene, while the level's objects are still there to be used.
    game->PrepareLeaveGameScene();
    game->wordContent->LogEventFailCount();
  }
  CloseAtOnce();
  GameManager::gameScene->LoadScene("Home");
}

void SettingDialog::OnQuitClick() {
  Report("click_button_quit", Level());
  if (GameController* game = GameController::GetInstance()) {
    // Quitting loads no scene, so the ad is destroyed here directly and PrepareLeaveGameScene is
    // not called.
    game->DestroyAd();
    game->wordContent->LogEventFailCount();
  }
  EzQuit::Quit();
}

void SettingDialog::OnHowToPlayClick() {
  Report("click_button_howtoplay", Level());
  CloseAtOnce();
  GameManager::gameDialog->Open("HelpDialog");
}

void HomeSettingDialog::WhenActivated() {
  // Leaves doAnimation alone: the template turns it on once, and nothing in this class turns it
  // off.
  Dialog::WhenActivated();
  EzAnalytics::LogEvent("dlg_home_menu", "show_dlg_menu", Level());
}

void HomeSettingDialog::WhenStarted() {
  OnCancel([] { EzAnalytics::LogEvent("dlg_home_menu", "click_button_close"); });
}

}  // namespace Lexivo
