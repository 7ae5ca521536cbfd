/*
 * Builds the level's menu and the home screen's menu out of the same card, switch rows and
 * buttons. The level's menu connects its buttons to SettingDialog's handlers, while the home menu
 * has switches, an optional link and a close button. Switch rows need no wiring here, because
 * their component subscribes to the button itself and shows the stored setting when it starts.
 */
#include "engine/app/application.h"
#include "engine/storage/settings.h"
#include "kit/kit.h"
#include "meta/menus/facebook_button.h"
#include "meta/menus/setting_dialog.h"
#include "meta/menus/switch_buttons.h"

namespace Lexivo {
namespace {

constexpr float kRowWidth = 700;

template <class Switch>
Node& AddSwitchRow(Node& card, std::string_view icon, const std::string& caption) {
  Node& row = kit::Picture(card, "panel_inset").Named(caption + " Row").Size(kRowWidth, 126);
  kit::Icon(row, icon, 76, kit::kDeepGold).Anchor(kLeft).At(76, 0);
  kit::Body(row, caption, {.size = 50, .align = kLeft}).Stretch(140, 20, 220, 20);

  // The Button, the ImageSwitch and the Switch component must share this node, since SwitchButton
  // looks the other two up on its own node.
  Node& button = kit::BlankButton(row, 180, 126).Named(caption + " Switch").Anchor(kRight).At(-116, 0);
  auto& look = button.Add<ImageSwitch>();
  look.onSprite = "switch_on";
  look.offSprite = "switch_off";
  // Begins with the on picture whatever the setting is; SwitchButton::WhenStarted then applies the
  // stored state.
  button.Add<Image>(look.onSprite).fit = ImageFit::KeepAspect;
  button.Add<Switch>();
  return row;
}

void AddAudioRows(Node& card) {
  // Rows are 126 high and 146 apart, which leaves 20 between them. The home menu's third row, at
  // -482, continues the same step.
  AddSwitchRow<MusicButton>(card, "music", "Music").Anchor(kTop).At(0, -190);
  AddSwitchRow<SoundButton>(card, "sound", "Sound").Anchor(kTop).At(0, -336);
}

}  // namespace

void BuildSettingDialog(Node& root) {
  auto& menu = root.Add<SettingDialog>();
  menu.cancelByClickBlank = true;
  const auto wire = [&menu](Piece<Button> button, void (SettingDialog::*action)()) {
    // bind_front copies the menu's pointer, so the handler does not depend on this lambda, which
    // is gone once the function returns.
    button->onClick.Subscribe(menu, std::bind_front(action, &menu));
  };
  const auto wide = [](const char* icon) { return kit::ButtonStyle{.width = kRowWidth, .height = 130, .icon = icon}; };
  // Two of these fill one row: centred at 181 either side, each reaches 181 + 169 = 350, half of
  // kRowWidth, with a gap of 24 in the middle.
  const auto half = [](const char* icon) { return kit::ButtonStyle{.width = 338, .height = 130, .icon = icon}; };

  Node& card = kit::DialogCard(root, {.title = "Menu", .height = 1220});
  AddAudioRows(card);
  wire(kit::SecondButton(card, "How to Play", wide("help")).At(0, 100), &SettingDialog::OnHowToPlayClick);
  wire(kit::SecondButton(card, "Chapters", wide("levels")).At(0, -65), &SettingDialog::OnLevelClick);
  wire(kit::SecondButton(card, "Home", half("home")).At(-181, -230), &SettingDialog::OnHomeClick);
  wire(kit::SecondButton(card, "Quit", half("power")).At(181, -230), &SettingDialog::OnQuitClick);
  wire(kit::MainButton(card, "Continue", {.width = kRowWidth}).At(0, -440), &SettingDialog::OnContinueClick);
  wire(kit::CloseButton(card), &SettingDialog::OnCloseClick);
}

void BuildHomeSettingDialog(Node& root) {
  auto& menu = root.Add<HomeSettingDialog>();
  menu.doAnimation = true;
  menu.cancelByClickBlank = true;
  const std::string socialLink = Settings::GetString("links.social");

  // Without a link the Follow Us button is left out, and the card is 180 shorter.
  Node& card = kit::DialogCard(root, {.title = "Settings", .height = socialLink.empty() ? 700.f : 880.f});
  AddAudioRows(card);
  AddSwitchRow<NotificationButton>(card, "bell", "Reminders").Anchor(kTop).At(0, -482);
  if (!socialLink.empty()) {
    Node& follow = kit::SecondButton(card, "Follow Us", {.width = kRowWidth, .height = 130, .icon = "heart"});
    follow.Anchor(kTop).At(0, -656).Add<FacebookButton>().openUrl = socialLink;
  }
  kit::Body(card, "Version " + Application::Options().version, {.size = kit::kSmallestText, .color = kit::kSoftInk})
      .Size(kRowWidth, 50)
      .Anchor(kBottom)
      .At(0, 90);
  kit::CloseButton(card)->onClick.Subscribe(menu, [&menu] { menu.Close(); });
}

}  // namespace Lexivo
