/*
 * Builds the settings button, the share button and the dot switch, each with its component already
 * attached.
 */
#include "kit/kit.h"
#include "meta/menus/setting_button.h"
#include "meta/menus/share_button.h"
#include "meta/menus/switches.h"

namespace Lexivo {

Piece<SettingButton> AddSettingButton(Node& screen) {
  // Offsets count from the top right corner, so both are negative to move the button inwards.
  Node& button = kit::RoundButton(screen, "menu").Anchor(kTopRight).At(-kit::kCornerInset, -kit::kCornerInset);
  return button.Add<SettingButton>();
}

Node& AddShareButton(Node& screen) {
  Node& place = screen.Child("Share").Size(120);
  // Starts 400 to the right of its place; ShareButton later slides it to x 0.
  kit::RoundButton(place, "share", {.size = 120}).At(400, 0).node().Add<ShareButton>();
  return place;
}

Piece<DotSwitch> AddDotSwitch(Node& parent) {
  Node& track = kit::Picture(parent, "pill").Named("DotSwitch").Size(180, 96);
  kit::Icon(track, "circle", 76, kit::kCream).Named("OnDot").At(42, 0);
  kit::Icon(track, "circle", 76, kit::kCream).Named("OffDot").At(-42, 0);
  auto& dots = track.Add<DotSwitch>();
  dots.onBgColor = kit::kGreen;
  dots.offBgColor = kit::kSand;
  return dots;
}

}  // namespace Lexivo
