#include "engine/ui/canvas.h"
#include "game/guides/guide_dialog.h"
#include "game/guides/help_dialog.h"
#include "game/guides/hint_click_guide_dialog.h"
#include "game/wheel/letter_wheel.h"
#include "kit/kit.h"

namespace Lexivo {
namespace {

// Below the cells that a guide lifts.
constexpr int kGuideOrder = 1;
// The tutorial's card, above the combo's praise and below other dialogs, so that the praise never hides its text.
constexpr int kCardOrder = 8;
constexpr Color kGuideDim = kit::kDim.WithAlpha(0.55f);

// A note above one of the wheel's corner buttons, on the left for a `side` of -1 and on the right for 1. The buttons
// keep to the screen's sides, so the note follows them out on a wide screen.
void AddCornerNote(Node& sheet, float screenWidth, float side, const std::string& title, const std::string& text) {
  const float button = screenWidth / 2 - kit::kCornerInset;
  Node& card = kit::Card(sheet, 490, 300).Anchor(kBottom).At(side * (button - 171), 590);
  kit::Heading(card, title, {.size = 60}).Size(400, 76).At(0, 72);
  kit::Body(card, text, {.size = 40}).Size(400, 130).At(0, -40);
  AddHand(sheet).Anchor(kBottom).At(side * button, 236).Turned(180).Scaled(-side * 0.9f, 0.9f);
}

}  // namespace

void BuildGuideDialog(Node& root) {
  auto& dialog = root.Add<GuideDialog>();
  dialog.cancelByBack = false;
  dialog.cardMargin = 30;
  dialog.popupMargin = 20;
  kit::Screen(root, "Dialog", kGuideOrder).Add<Image>(kGuideDim);
  // The wheel ignores a touch that anything catches, so only what is around it is covered.
  kit::CatchTouches(root.Child("CoverTop").Stretch(0, 0, 0, kWheelCenterHeight + 400));
  kit::CatchTouches(root.Child("CoverLeft").Anchor(kBottomLeft, kTop).Margins(0, 0, 350, 0));
  kit::CatchTouches(root.Child("CoverRight").Anchor(kBottom, kTopRight).Margins(350, 0, 0, 0));

  Node& fit = root.Child("FitPanel").Anchor(kBottom, kTop).Margins(0, 0, 0, kWheelTopHeight);
  Node& card = kit::Card(fit, 780, 210).Named("Content").At(0, 150);
  card.Add<Canvas>("Dialog", kCardOrder);
  dialog.contextText = kit::Body(card, "", {.size = 56}).Stretch(60, 30, 60, 34);
}

void BuildHintClickGuideDialog(Node& root) {
  auto& dialog = root.Add<HintClickGuideDialog>();
  dialog.cancelByClickBlank = true;
  Node& sheet = kit::DialogSheet(root);
  root.Get<Canvas>()->SetSorting("Dialog", kGuideOrder);
  AddCornerNote(sheet, root.size().x, -1, "Shuffle", "See the letters in a new order. It is free.");
  AddCornerNote(sheet, root.size().x, 1, "Hint", "Stuck? Spend coins to show a letter.");
  kit::MainButton(sheet, "Got It", {.width = 440}).Anchor(kBottom).At(0, 900)->onClick.Subscribe(dialog, [&dialog] {
    dialog.Close();
  });
}

void BuildHelpDialog(Node& root) {
  auto& dialog = root.Add<HelpDialog>();
  dialog.doAnimation = true;
  dialog.cancelByClickBlank = true;
  Node& card = kit::DialogCard(root, {.title = "How to Play", .width = 900, .height = 1240});
  kit::Body(card, "Swipe across the letters to build a word. Find every word on the board to finish the level.")
      .At(0, 400);

  Node& stage = kit::Picture(card, "panel_night").Size(780, 420).At(0, 70);
  dialog.lineRenderer = AddTrail(stage, "Line");
  constexpr std::pair<char, Vec2> kTiles[] = {{'L', {-270, 80}}, {'O', {-90, -40}}, {'V', {90, 80}}, {'E', {270, -40}}};
  for (const auto& [letter, place] : kTiles) {
    Node& node = stage.Child("Tile").At(place.x, place.y);
    BuildLetterBlock(node);
    auto& tile = *node.Get<LetterBlock>();
    tile.startAnimation = false;
    tile.setLocalScale(Vec3(0.85f));
    tile.letter->setLetter(letter);
    dialog.letterBlocks.push_back(tile);
  }
  dialog.handTransform = AddHand(stage).At(kTiles[0].second.x, kTiles[0].second.y).Scaled(0.8f);

  kit::Icon(card, "jar_full", 110).At(-320, -250);
  kit::Body(card, "Other real words fill the jar and earn you coins.", {.size = 42, .align = kLeft})
      .Size(620, 130)
      .At(70, -250);
  const Action close = [&dialog] { dialog.Close(); };
  kit::MainButton(card, "Got It").At(0, -460)->onClick.Subscribe(dialog, close);
  kit::CloseButton(card)->onClick.Subscribe(dialog, close);
}

}  // namespace Lexivo
