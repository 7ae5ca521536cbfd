/*
 * Builds the two opening scenes on the same title screen of backdrop and logo. Splash adds only
 * its component, while Loading adds a progress bar and a controller.
 */
#include "app/scenes/loading_scene_template.h"

#include "app/scenes/scene_parts.h"
#include "game/loading/loading_controller.h"
#include "kit/kit.h"

namespace Lexivo {
namespace {

Node& AddTitleScreen(Node& scene) {
  Node& screen = kit::Screen(scene.Child("Canvas"));
  kit::Backdrop(screen);
  kit::Logo(screen).At(0, 460);
  return screen;
}

}  // namespace

void BuildSplashScene(Node& scene) {
  AddSceneBasics(scene);
  AddTitleScreen(scene).Add<Splash>();
}

void BuildLoadingScene(Node& scene) {
  AddSceneBasics(scene);
  Node& screen = AddTitleScreen(scene);
  const auto bar = AddProgressBar(screen, 720).Anchor(kBottom).At(0, 340);
  bar->text = kit::Title(bar, "Loading", {.size = 54}).At(0, 84);
  // The bar is assigned after Add returns, so the controller cannot use it while it is being
  // added.
  scene.Child("LoadingController").Add<LoadingController>().progressBar = bar;
}

}  // namespace Lexivo
