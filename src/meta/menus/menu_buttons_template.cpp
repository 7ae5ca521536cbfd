#include "kit/kit.h"
#include "meta/menus/setting_button.h"
#include "meta/menus/share_button.h"

namespace Lexivo {

Piece<SettingButton> AddSettingButton(Node& screen) {
  Node& button = kit::RoundButton(screen, "menu").Anchor(kTopRight).At(-kit::kCornerInset, -kit::kCornerInset);
  return button.Add<SettingButton>();
}

Node& AddShareButton(Node& screen) {
  Node& place = screen.Child("Share").Size(120);
  kit::RoundButton(place, "share", {.size = 120}).At(400, 0).node().Add<ShareButton>();
  return place;
}

}  // namespace Lexivo
