/*
 * Builds the home scene around HomeController, which also goes to the entrance panel so that the
 * two can work together.
 */
#include "app/scenes/home_scene_template.h"

#include "app/scenes/scene_parts.h"
#include "game/home/entrancepanel.h"
#include "game/home/home_controller.h"
#include "kit/kit.h"
#include "meta/coins/coin_counter.h"
#include "meta/debug/debug_button.h"
#include "meta/menus/setting_button.h"
#include "meta/verses/wisdom_button.h"

namespace Lexivo {

void BuildHomeScene(Node& scene) {
  AddSceneBasics(scene);
  Node& screen = kit::Screen(scene.Child("Canvas"));
  auto& home = scene.Child("HomeController").Add<HomeController>();
  kit::Backdrop(screen);
  AddEntrancepanel(screen, home);

  // The counter is asked for with CounterUse::OwnAction, since this scene supplies the click
  // itself by calling OnShopClick.
  AddCoinCounter(screen, CounterUse::OwnAction).button->onClick.Subscribe(home, [&home] { home.OnShopClick(); });
  AddSettingButton(screen);
  AddWisdomButton(screen);
  AddDebugButton(screen).Anchor(kTopLeft).At(kit::kCornerInset, -264);
}

}  // namespace Lexivo
