/*
 * Builds the scene of a main level: a top half with the header and the word grid, and a bottom
 * half with the letter wheel and the buttons at its sides. GameController is created first and
 * collects pointers to the parts as they are made. The grid also gets pointers to things in the
 * bottom half, such as the hint button, the extra bottle and the turn table button, so the top has
 * to be built before the bottom.
 */
#include "app/scenes/game_scene_template.h"

#include "app/scenes/scene_parts.h"
#include "engine/ui/canvas.h"
#include "game/extra_words/extra_bottle.h"
#include "game/grid/word_content.h"
#include "game/hints/combo.h"
#include "game/hints/hint_button.h"
#include "game/play/game_controller.h"
#include "game/wheel/letter_content.h"
#include "kit/kit.h"
#include "meta/coins/coin_counter.h"
#include "meta/coins/gift_button.h"
#include "meta/debug/debug_button.h"
#include "meta/menus/setting_button.h"
#include "meta/menus/share_button.h"
#include "meta/rating/evaluate_button.h"
#include "meta/verses/wisdom_button.h"
#include "meta/wheels/turn_table_button.h"

namespace Lexivo {
namespace {

// The heights of the three places at either side of the wheel.
constexpr float kUpperSlot = 976;
// Neighbouring places are 150 apart: 976, 826 and 676.
constexpr float kMiddleSlot = 826;
constexpr float kLowerSlot = 676;

// The slots share one name, so keep the returned reference instead of finding a slot by name.
Node& LeftSlot(Node& half, float height) {
  return half.Child("Slot").Anchor(kBottomLeft).At(kit::kCornerInset, height);
}

// The inset is negative because x is measured from the right-hand corner and grows to the right.
Node& RightSlot(Node& half, float height) {
  return half.Child("Slot").Anchor(kBottomRight).At(-kit::kCornerInset, height);
}

// Sets game.wordContent, which BuildBottom dereferences in its first line.
void BuildTop(Node& top, GameController& game) {
  AddCoinCounter(top);
  game.levelText =
      kit::Title(top, "", {.size = 64}).Named("LevelText").Size(370, 90).Anchor(kTop).At(10, -kit::kCornerInset);
  AddWisdomButton(top);
  AddSettingButton(top);
  game.wordContent = AddBoardArea(top).Add<WordContent>();
  game.wordContent->wordPrefab = WordTemplate();
  // Two long words side by side must not read as one.
  game.wordContent->wordHorizontalRatioSpacing = 0.7f;
}

void BuildBottom(Node& bottom, GameController& game) {
  WordContent& grid = *game.wordContent;
  auto& wheel = bottom.Child("Wheel").Add<LetterContent>();
  game.letterContent = wheel;
  grid.hintButton = FurnishWheel(wheel);
  grid.hintButton->onClick.Subscribe(grid, [&grid] { grid.HintClick(); });
  // Dereferences wheel.selectedPanel, so the wheel must have its panel by now. Keep this below
  // FurnishWheel, which fits the wheel out.
  grid.selectedPanelObj = wheel.selectedPanel->node();
  wheel.guideLineRenderer = AddTrail(wheel.node(), "GuideLine");
  wheel.guideLineRenderer->setAlpha(0.7f);

  game.evaluateObj = AddEvaluateButton(LeftSlot(bottom, kUpperSlot));
  // The slot itself is kept as extraCenter and the bottle inside it as extraObj, so the place can
  // be used apart from the bottle.
  grid.extraCenter = LeftSlot(bottom, kMiddleSlot);
  grid.extraObj = AddExtraBottle(*grid.extraCenter);
  AddDebugButton(LeftSlot(bottom, kLowerSlot));

  game.giftButton = AddGiftButton(RightSlot(bottom, kUpperSlot));
  AddShareButton(bottom).Anchor(kBottomRight).At(-kit::kCornerInset, kMiddleSlot);
  grid.turnTableButton = AddTurnTableButton(RightSlot(bottom, kLowerSlot));
}

}  // namespace

void BuildLevelPlayScene(Node& scene) {
  AddSceneBasics(scene);
  auto& game = scene.Child("GameController").Add<GameController>();
  Node& screen = kit::Screen(scene.Child("Canvas"));
  kit::Backdrop(screen, kit::Scenery::DawnLake, 0.2f);
  // A strip 150 high along the bottom edge, which starts inactive.
  game.bannerView = kit::Shade(screen, kit::kNight)
                        .Named("BannerView")
                        .Anchor(kBottomLeft, kBottomRight)
                        .Pivot(kBottom)
                        .Size(0, 150)
                        .At(0, 0)
                        .Inactive();

  // Each half is assigned before its helper is called, because the helper gets it by dereferencing
  // the controller's pointer.
  game.topTransform = screen.Child("Top").Stretch();
  BuildTop(*game.topTransform, game);
  game.bottomTransform = screen.Child("Bottom").Stretch();
  BuildBottom(*game.bottomTransform, game);

  // Above the guides and lifted cells, below other dialogs.
  game.dynamicParent = AddPraisePlace(screen);
  game.dynamicParent->Add<Canvas>("Dialog", 7);
  game.comboPrefab = ComboTemplate();
}

}  // namespace Lexivo
