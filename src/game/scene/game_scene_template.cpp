#include "game/scene/game_scene.h"
#include "game/scene/screen_fixes.h"
#include "kit/kit.h"

namespace Lexivo {
namespace {

constexpr int kCurtainOrder = 10;
constexpr float kMedallion = 340;

// Half the screen of drapery, with its pivot on the gold hem where the two meet.
Node& Drape(Node& screen, const std::string& name, float side) {
  Node& panel = screen.Child(name).Size(screen.size().x / 2 + 2, screen.size().y).Inactive();
  panel.Pivot(side < 0 ? kRight : kLeft);
  kit::CatchTouches(panel);
  kit::Picture(panel, "curtain").Stretch(-1).Scaled(-side, 1);
  return panel;
}

}  // namespace

void BuildGameScene(Node& root) {
  auto& switcher = root.Add<GameScene>();
  Node& screen = kit::Screen(root.Child("Curtain"), "Overlay", kCurtainOrder);
  screen.Add<MainCameraCanvas>();
  switcher.blocker = kit::CatchTouches(screen.Child("Blocker").Stretch().Inactive());
  switcher.leftPosition = screen.Child("LeftPosition").Anchor(kLeft).At(-kMedallion / 2, 0);
  switcher.rightPosition = screen.Child("RightPosition").Anchor(kRight).At(kMedallion / 2, 0);
  switcher.lefts = {Drape(screen, "Left", -1)};

  Node& right = Drape(screen, "Right", 1);
  Node& medallion = kit::Icon(right, "curtain_medallion", kMedallion).Anchor(kLeft);
  kit::Icon(medallion, "dove", 190).At(0, 8);
  switcher.rights = {right};
  // It is first drawn as the first scene gives way, at a moment that must be smooth.
  Sprite::Find("curtain").UnpackAhead();
}

}  // namespace Lexivo
