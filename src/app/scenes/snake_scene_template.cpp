/*
 * Builds the snake scene: the managers and the controller first, then the canvas with the play
 * field, the top bar and a short steering hint. The map and the snake live in a field that has its
 * own units and is scaled to the screen, while the texts and buttons are laid out in canvas units.
 * SnakeController receives pointers to the parts and is called by the pause button.
 */
#include "app/scenes/snake_scene_template.h"

#include "app/scenes/scene_parts.h"
#include "engine/core/screen.h"
#include "kit/kit.h"
#include "modes/snake/body/snake_template.h"
#include "modes/snake/body/steering.h"
#include "modes/snake/map/map_template.h"
#include "modes/snake/screen_adapt.h"
#include "modes/snake/snake_controller.h"
#include "modes/snake/verse/verse_template.h"

namespace Lexivo::Snake {
namespace {

// Covers the screen, in the play field's own units.
Node& AddField(Node& screen) {
  // The field keeps its own size and one scale, taken from the widths, fits it to the canvas. A
  // field 10 wide on a canvas 1080 wide would be scaled by 108.
  const Vec2 size = ScreenAdapt::CanvasFor(Screen::Size());
  return screen.Child("Field").Size(size.x, size.y).Scaled(screen.size().x / size.x);
}

void AddTopBar(Node& screen, SnakeController& controller) {
  // What falls comes out of the dark, and never muddles the texts.
  kit::Picture(screen, "snake_top_shade").Anchor(kTopLeft, kTopRight).Pivot(kTop).Size(0, 300);
  // With the pivot at its left edge, the text starts 48 from the screen's side however long it is.
  controller.genesieText =
      kit::Title(screen, "", {.size = 60, .align = kLeft}).Anchor(kTopLeft).Pivot(kLeft).Size(470, 90).At(48, -104);
  const auto counter = kit::Picture(screen, "pill_night").Anchor(kTopRight).Size(330, 88).At(-362, -104);
  controller.wordCountText = kit::Number(counter, "", {.size = 46, .color = kit::kBrightGold}).Stretch(24, 8, 24, 8);
  const auto pause = kit::RoundButton(screen, "pause").Named("PauseButton").Anchor(kTopRight);
  pause.node().At(-kit::kCornerInset, -kit::kCornerInset);
  pause->onClick.Subscribe(controller, [&controller] { controller.Paused(); });

  const auto panel = kit::Picture(screen, "snake_verse_panel").Named("VersePanel").Anchor(kTop).Size(1030, 168);
  panel.node().At(0, -272);
  // Ruled, so that the panel reads as a page still to be written.
  for (const float y : {0.f, -62.f})
    kit::Shade(panel, kit::kBrightGold.WithAlpha(0.25f)).Anchor(kCenter).Size(940, 3).At(0, y);
  // The verse is added after the ruled lines and on the same panel.
  controller.lectionContent = AddPlayingVerse(panel);
}

// A hand that sways for the first seconds in the scene, while the course is still far off.
void AddSteeringHint(Node& screen, Component& owner) {
  Node& hint = screen.Child("SteeringHint").At(0, 60);
  kit::Title(hint, "Drag to steer.", {.size = 64}).At(0, 130);
  kit::Title(hint, "Catch the words of the verse!", {.size = 52}).Size(900, 70).At(0, 50);
  Node& hand = kit::Picture(hint, "hand").At(-180, -130);
  // The hand swings between -180 and 180 without end, so something else has to stop it.
  Animate(owner, hand).MoveX(180, 0.8f).Ease(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
  // The fade starts after 3.2 seconds and takes 0.4, so the hint is gone after about 3.6.
  // Destroying it takes the endlessly swaying hand along, as the hand is its child.
  Animate(owner, hint).Opacity(0, 0.4f).Delay(3.2f).OnComplete([&hint] { hint.Destroy(); });
}

}  // namespace

void BuildSnakeScene(Node& scene) {
  AddSceneBasics(scene);
  scene.Child("SnakePoolManager").Add<SnakePoolManager>();
  auto& screenAdapt = scene.Child("ScreenAdapt").Add<ScreenAdapt>();
  auto& controller = scene.Child("SnakeController").Add<SnakeController>();
  controller.screenAdapt = screenAdapt;
  // Sits on the controller's own node, so the two live and go together.
  controller.touchListen = controller.node().Add<TouchListening>();

  Node& screen = kit::Screen(scene.Child("Canvas"));
  kit::Backdrop(screen, kit::Scenery::NightGarden, 0.35f);
  Node& field = AddField(screen);
  // The map and the snake share the field as parent, so their positions are in the same units.
  controller.map = AddMap(field);
  controller.snake = AddSnake(field);
  AddTopBar(screen, controller);
  AddSteeringHint(screen, controller);
}

}  // namespace Lexivo::Snake
