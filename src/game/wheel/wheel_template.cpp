/*
 * Builds the node trees behind the wheel: the tile, the strip and its letters, the hand, the line
 * and the corner buttons. FurnishWheel puts them together and fills in the references that
 * LetterWheel works through, so it has to run before the wheel builds tiles or takes a touch. The
 * tile and strip letter builders serve as templates, run for each instance.
 */
#include "engine/ui/canvas.h"
#include "game/hints/hint_button.h"
#include "game/wheel/letter_wheel.h"
#include "kit/kit.h"

namespace Lexivo {
namespace {

constexpr float kWheelSide = 720;
constexpr float kTileTouchSide = 160;
constexpr float kStripHeight = 136;
constexpr float kStripLetterGap = 10;

void BuildSelectedLetter(Node& root) {
  Piece<Letter> letter = AddLetter(root, 72).At(0, 3);
  letter->letterImage->setColor(kit::kWhite);
  // The width starts at 0 because SelectedLetter::Create sets it once the letter's ink is known.
  auto& selected = root.Size(0, kStripHeight).Add<SelectedLetter>();
  selected.letter = letter;
  selected.gap = kStripLetterGap;
}

// Half the width of the screen that the wheel stands on: the standard one's when it stands on none.
float HalfScreenWidth(const Node& wheel) {
  const auto* screen = wheel.GetInParents<ScreenCanvas>();
  return screen ? screen->node().size().x / 2 : 540;
}

// The corner buttons hang from the wheel's lower edge, so they rise with it above a banner. Across they keep to the
// screen's sides, under the buttons there, however wide the screen is.
Button& PlaceInCorner(Button& button, float side, float halfScreenWidth) {
  // The side is -1 for the left and 1 for the right, mirrored about the wheel's middle.
  button.node().Anchor(kBottom).At(side * (halfScreenWidth - kit::kCornerInset), 36).Add<Canvas>("Default", 1);
  // Each gesture disables these buttons, so this is also how far they dim during a drag.
  button.disabledOpacity = 0.8f;
  return button;
}

}  // namespace

Piece<Letter> AddLetter(Node& parent, float fontSize) {
  // Starts without text, which setLetter supplies later. The box is 1.4 times the font size: about
  // 165 for a tile's 118.
  Piece<Label> label =
      kit::Number(parent, "", {.size = fontSize, .color = kit::kInk}).Named("Letter").Size(1.4f * fontSize);
  auto& letter = label.node().Add<Letter>();
  letter.letterImage = label;
  return letter;
}

void BuildLetterBlock(Node& root) {
  auto& tile = root.Size(kTileTouchSide).Add<LetterBlock>();
  // The picture is 200 wide on a root of 160, so it overhangs the root by 20 on each side.
  // BuildTiles may narrow the root further without shrinking the picture.
  Node& block = root.Child("Block").Size(200);
  tile.blockTransform = block;
  kit::Picture(block, "tile_ivory");
  tile.selectedFace = kit::Picture(block, "tile_gold").Inactive();
  // Added after both faces, so the letter stays on top whichever of them shows.
  tile.letter = AddLetter(block, 118).At(0, 5);

  Piece<ParticleEmitter> sparkles = kit::SparkleBurst(root, 150).Named("LetterBlockEffect").Inactive();
  sparkles->playWhenActivated = true;
  tile.effect = sparkles.node().Add<AutoDestroy>();
  tile.effect->time = 0.9f;
}

Piece<SelectedPanel> AddSelectedPanel(Node& parent) {
  Piece<Image> strip = kit::Picture(parent, "pill_word").Named("SelectedPanel").Size(160, kStripHeight);
  // Only the image is switched off. The node has to stay active, since StopClearCoroutine does
  // nothing on an inactive one.
  strip->setEnabled(false);
  strip.node().Add<RowLayout>(LineStyle{.padding = {.left = 54, .right = 54}});
  // The width follows the letters plus 108 of padding, so the 160 above is only a starting value.
  strip.node().Add<SizeFitter>(Fit::Width);
  auto& panel = strip.node().Add<SelectedPanel>();
  panel.normalBg = "pill_word";
  panel.rightBg = "pill_word_right";
  panel.errorBg = "pill_word_wrong";
  panel.letterPrefab = {"SelectedLetter", BuildSelectedLetter};
  panel.bgImage = strip;
  return panel;
}

Node& AddHand(Node& parent) { return kit::Picture(parent, "hand").Named("Hand").Pivot({0.36f, 0.96f}); }

Piece<LineRenderer> AddTrail(Node& parent, std::string name) {
  auto& line = parent.Child(std::move(name)).Add<LineRenderer>();
  line.setColor(kit::kTrail);
  return line;
}

HintButton& FurnishWheel(LetterWheel& wheel) {
  Node& root = wheel.node().Anchor(kBottom).Size(kWheelSide).At(0, kWheelCenterHeight);
  kit::Picture(root, "wheel_plate");
  // Comes before the main line, so that the wide, faint glow lies beneath it.
  wheel.lineGlow = AddTrail(root, "LineGlow");
  wheel.lineGlow->width = 48;
  wheel.lineGlow->setAlpha(0.28f);
  wheel.lineRenderer = AddTrail(root, "Line");
  wheel.centerTransform = root.Child("Center");
  wheel.handTransform = AddHand(root).Inactive();
  // The strip's lower edge is 446 - 68 = 378 above the wheel's centre, 18 clear of the plate's
  // edge at 360.
  wheel.selectedPanel = AddSelectedPanel(root).At(0, 446);
  wheel.letterBlockPrefab = LetterBlockTemplate();

  const float halfWidth = HalfScreenWidth(root);
  wheel.bottomLeftObj = PlaceInCorner(
      kit::RoundButton(root, "shuffle", {.sound = kit::Sound::Silent}).Named("ShuffleButton"), -1, halfWidth);
  // The button itself is silent because Shuffle plays its own sound. The call is virtual, so a
  // subclass's override runs.
  wheel.bottomLeftObj->onClick.Subscribe(wheel, [&wheel] { wheel.Shuffle(); });
  HintButton& hint = AddHintButton(root);
  wheel.bottomRightObj = PlaceInCorner(*hint.button, 1, halfWidth);
  return hint;
}

}  // namespace Lexivo
