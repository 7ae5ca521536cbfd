/*
 * Builds the chapter list: a title, back and home buttons, and a scrolling frame that starts
 * without sections. LevelController gets the list's content node, its scroll bar and the means to
 * make section items.
 */
#include "app/scenes/level_scene_template.h"

#include "app/scenes/scene_parts.h"
#include "game/chapters/level_controller.h"
#include "kit/kit.h"

namespace Lexivo {

void BuildLevelScene(Node& scene) {
  constexpr float kInset = kit::kCornerInset;
  AddSceneBasics(scene);
  Node& screen = kit::Screen(scene.Child("Canvas"));
  auto& controller = scene.Child("LevelController").Add<LevelController>();
  kit::Backdrop(screen, kit::Scenery::DawnLake, 0.3f);

  kit::Title(screen, "Chapters", {.size = 80}).Anchor(kTop).At(0, -kInset).Size(600, 110);
  const auto back = kit::RoundButton(screen, "back").Anchor(kTopLeft).At(kInset, -kInset);
  back->onClick.Subscribe(controller, [&controller] { controller.OnBackClick(); });
  const auto home = kit::RoundButton(screen, "home").Anchor(kTopRight).At(-kInset, -kInset);
  home->onClick.Subscribe(controller, [&controller] { controller.OnHomeClick(); });

  // The anchors lie on the vertical centre line and have no width of their own, so the margins of
  // -510 on both sides make the frame 1020 wide.
  Node& frame = kit::Picture(screen, "panel_glass").Anchor(kBottom, kTop).Margins(-510, 204, -510, 40);
  const auto list = kit::ScrollList(frame, {.spacing = 4, .padding = 16}).Stretch(0, 14, 6, 14);
  controller.sectionParent = list.content;
  controller.scrollbar = list.bar;
  controller.scrollMargin = 100;
  // A name and a builder are handed over here, not a finished item.
  controller.sectionItemPrefab = {"SectionItem", BuildSectionItem};
}

}  // namespace Lexivo
