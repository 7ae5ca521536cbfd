/*
 * Ties on/off switches to the player's stored settings. The base class holds the sequence for a
 * click: invert the stored value, show it, store it. Each setting supplies only how it is read and
 * written, and its write also logs the change.
 */
#include "meta/menus/switch_buttons.h"

#include "engine/ui/button.h"
#include "framework/platform/ez_analytics.h"
#include "framework/platform/ez_andrid_native.h"
#include "game/managers.h"
#include "game/play/game_controller.h"

namespace Lexivo {
namespace {

// Music and sound appear in both menus, so the category is worked out on each click from whether a
// GameController exists.
const char* MenuCategory() { return GameController::GetInstance() ? "dlg_game_menu" : "dlg_home_menu"; }
const char* OnOrOff(bool on) { return on ? "on" : "off"; }

}  // namespace

void SwitchButton::WhenCreated() {
  // Looked up at creation, because WhenStarted already uses it.
  funSwitch_ = node().Get<ImageSwitch>();
  node().Get<Button>()->onClick.Subscribe(*this, [this] {
    // Starts from the stored value and not from the picture, so a click brings the two into line
    // even if they differed.
    funSwitch_->setIsOn(!IsStoredOn());
    Store(funSwitch_->isOn());
  });
}

bool MusicButton::IsStoredOn() const { return GameManager::playerData->isMusicOn(); }

void MusicButton::Store(bool on) {
  GameManager::playerData->setIsMusicOn(on);
  EzAnalytics::LogEvent(MenuCategory(), "click_button_music", OnOrOff(on));
}

bool SoundButton::IsStoredOn() const { return GameManager::playerData->isSoundOn(); }

void SoundButton::Store(bool on) {
  GameManager::playerData->setIsSoundOn(on);
  EzAnalytics::LogEvent(MenuCategory(), "click_button_audio", OnOrOff(on));
}

bool NotificationButton::IsStoredOn() const { return GameManager::playerData->isNotificationOn(); }

void NotificationButton::Store(bool on) {
  GameManager::playerData->setIsNotificationOn(on);
  if (!on) EzLocalNotification::CancelNotification();
  // The category is fixed because this switch is built only into the home menu.
  EzAnalytics::LogEvent("dlg_home_menu", "click_button_notif", OnOrOff(on));
}

}  // namespace Lexivo
