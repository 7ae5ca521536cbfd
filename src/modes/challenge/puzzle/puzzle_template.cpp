/*
 * Builds the puzzle's nodes in code. FurnishStage gives a stage its empty rows and two templates;
 * the stage itself later takes boxes and tiles from these and puts them into the rows. The other
 * functions build the panels, the verdict and the delete button, connect the components' fields to
 * the nodes they have just made, and return the result for the caller to place.
 */
#include "modes/challenge/puzzle/puzzle_template.h"

#include "engine/ui/canvas.h"
#include "game/wheel/letter.h"
#include "kit/kit.h"
#include "modes/challenge/puzzle/challenge_stages.h"
#include "modes/challenge/puzzle/challenge_widgets.h"
#include "modes/challenge/puzzle/puzzle_pool.h"

namespace Lexivo {
namespace {

constexpr float kBoxPitch = 144;
constexpr float kTilePitch = 160;
// In a pitch of 160 this leaves 12 units between neighbouring tiles.
constexpr float kTileSide = 148;
constexpr int kPoolRows = 2;

void BuildRunningLight(Node& root) {
  root.Add<MoveEffect>().offset = {0, 2, 0};
  kit::Icon(root, "glow", 64);
  kit::Icon(root, "sparkle", 56, Color::Hex(0xFF9A1E));
}

void BuildTile(Node& root) {
  root.Size(kTilePitch).Add<ChallengeLetterBlock>().moveEffectPrefab = {"MoveEffect", BuildRunningLight};
  // Lies under the button and is 3 units smaller on each side, so the filled tile covers it fully
  // and it shows when the tile is gone.
  kit::Picture(root, "cell_empty").Size(kTileSide - 6);
  const auto block = kit::BlankButton(root, kTilePitch, kTilePitch, kit::Sound::Silent).Named("Block");
  kit::Picture(*block->face, "cell_filled").Size(kTileSide);
  AddLetter(*block->face, 92).At(0, 4);
}

void BuildBox(Node& root) {
  root.Size(kBoxPitch).Add<ChallengeLetterBox>();
  Node& content = kit::CatchTouches(root.Child("Content").Stretch());
  auto& button = root.Add<Button>();
  button.face = content;
  // A box that takes no taps must not look faded, since its letter still has to be read.
  button.disabledOpacity = 1;
  // What a hint uncovers.
  kit::Picture(content, "cell_green").Size(kBoxPitch - 14);
  // Added after the green cell and therefore drawn over it; hiding this node is enough to show the
  // green.
  kit::Picture(content, "answer_box").Named("Box");

  const auto text = kit::Number(content, "", {.size = 88, .outline = kit::kNight}).Stretch().At(0, 2);
  auto& letter = text.node().Add<ChallengeLetter>();
  letter.text = text;
  letter.normalColors = {kit::kWhite, kit::kNight};
  letter.rightColors = {Color::Hex(0xE4FFC4), kit::kDeepGreen};
  letter.errorColors = {Color::Hex(0xFF9A8A), kit::kDeepRed};
}

Node& AddRow(Node& parent, std::string name, Vec2 size) {
  Node& row = parent.Child(std::move(name)).Size(size.x, size.y);
  row.Add<RowLayout>();
  return row;
}

ChallengeImage& AddPicture(Node& grid, Vec2 corner) {
  // With the same corner as anchor and pivot, and half the grid as its side, each slot fills its
  // own quarter and the four never overlap.
  Node& slot = grid.Child("ChallengeImage").Anchor(corner).Pivot(corner).Size(grid.size().x / 2);
  auto& picture = slot.Add<ChallengeImage>();
  picture.contentImage = slot.Child("Picture").Stretch(12).Add<Image>();
  picture.contentImage->fit = ImageFit::Cover;
  kit::Picture(slot, "picture_frame").Stretch(4);
  return picture;
}

}  // namespace

// The node must already have its size, because the width of the row of boxes is taken from it
// here.
void FurnishStage(ChallengeOperation& stage) {
  Node& area = stage.node();
  stage.boxPrefab = {"ChallengeLetterBox", BuildBox};
  stage.blockPrefab = {"ChallengeLetterBlock", BuildTile};
  stage.boxParent = AddRow(area, "Boxes", {area.size().x - 60, kBoxPitch}).Anchor({0.5f, 0.89f});

  // Six tiles of 160 make 960, so the glass behind the two rows measures 1000 by 360, a margin of
  // 20 on each side.
  const float rowWidth = kTilePitch * ChallengeOperation::kTilesInARow;
  Node& pool = area.Child("Pool").Anchor({0.5f, 0.515f});
  kit::Picture(pool, "panel_glass").Size(rowWidth + 40, kTilePitch * kPoolRows + 40);
  for (int row = 0; row < kPoolRows; ++row) {
    // Puts the rows half a pitch above and below the middle: row 0 at 80, row 1 at -80. The first
    // entry of `blockParents` is thus the upper row.
    const float y = kTilePitch * (0.5f - static_cast<float>(row));
    stage.blockParents.emplace_back(AddRow(pool, "Row", {rowWidth, kTilePitch}).At(0, y));
  }
}

Node& AddPicturePanel(Node& parent, float side) {
  Node& panel = kit::Card(parent, side, side).Named("ImagePanel");
  Node& grid = panel.Child("Images").Size(side - 2 * kPicturesInset);
  auto& content = grid.Add<ChallengeImageContent>();
  // The order of the corners is the order of the pictures: ChallengeImageContent gives picture 0
  // to the first slot, the top left one.
  for (const Vec2 corner : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
    content.challengeImages.emplace_back(AddPicture(grid, corner));
  }
  return panel;
}

Node& AddVersePanel(Node& parent, QuizOperaton& stage) {
  Node& panel = kit::Card(parent, 980, 660).Named("QuizPanel").At(0, -30);
  kit::Icon(kit::Picture(panel, "button_round").Size(124).Anchor(kTop), "book", 72).At(0, 2);
  stage.bibleText = kit::Verse(panel, "", {.size = 64}).Stretch(66, 76, 66, 140);
  Node& footer = kit::Branches(panel, 480, 0.55f).Anchor(kBottom).At(0, 88);
  stage.referenceText = kit::Heading(footer, "", {.size = 48, .color = kit::kDeepGold}).Size(460, 70);
  return panel;
}

Piece<ChallengeStatus> AddVerdict(Node& parent) {
  // Starts fully transparent; ChallengeStatus changes nothing but the alpha and the sprite.
  const auto image = kit::Picture(parent, "verdict_right", kit::kWhite.WithAlpha(0)).Named("Verdict");
  // Above the panels, which a tutorial leaves in an order of their own.
  image.node().Add<Canvas>("Default", kPlaceOrder + 1);
  auto& status = image.node().Add<ChallengeStatus>();
  status.image = image;
  status.rightSprite = image->sprite();
  // This image is a temporary, made just to get at the sprite by its name.
  status.errorSprite = Image("verdict_wrong").sprite();
  return status;
}

Piece<DeleteButton> AddDeleteButton(Node& parent) {
  // The price here only sizes the tag for three digits.
  const auto button = kit::RoundButton(parent, "trash", {.price = 100}).Named("DeleteButton");
  auto& deleteButton = button.node().Add<DeleteButton>();
  deleteButton.button = button;
  // DeleteButton writes the configured cost into this label and subscribes to the button when it
  // is created, so both fields must be set by then.
  deleteButton.coinText = kit::PriceOf(button);
  return deleteButton;
}

}  // namespace Lexivo
