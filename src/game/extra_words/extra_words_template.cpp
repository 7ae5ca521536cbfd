/*
 * Builds the node trees for the jar, the extra words dialog and the word grid, and hands their
 * parts to the components that drive them. Child names matter here, as the components look up some
 * nodes by name. Texts left empty are filled in when the dialog shows.
 */
#include <cmath>

#include "game/extra_words/extra_bottle.h"
#include "game/extra_words/extra_dialog.h"
#include "game/extra_words/extra_words_grid.h"
#include "game/widgets/progress_bar.h"
#include "kit/kit.h"

namespace Lexivo {
namespace {

constexpr int kStars = 5;

// The stars stand on an arc under the jar, from left to right.
Piece<Image> AddStar(Node& face, int index) {
  constexpr float kRadius = 72;
  constexpr float kStep = 0.52f;  // Radians.
  constexpr int kMiddle = kStars / 2;
  // The middle star, index 2, has angle 0 and stands at (0, -72). Index 0 has -1.04 radians and
  // stands near (-62, -36).
  const float angle = kStep * static_cast<float>(index - kMiddle);
  Node& socket = kit::Icon(face, "star_empty", 42).At(kRadius * std::sin(angle), -kRadius * std::cos(angle));
  Piece<Image> star = kit::Icon(socket, "star", 44).Scaled(0);
  // Unlit at first, to agree with the jar's starting index of -1.
  star->setAlpha(0);
  return star;
}

void BuildExtraWordItem(Node& root) {
  // ExtraWordItem finds the plate by this name. Its width of 0 is replaced by the fitter: a text
  // 80 wide gives 80 + 24 + 24 = 128.
  Node& plate = kit::Picture(root, "pill", kit::kSand.WithAlpha(0.35f)).Named("Image").Size(0, 70);
  plate.Add<RowLayout>(LineStyle{.padding = {.left = 24, .right = 24}});
  plate.Add<SizeFitter>(Fit::Width);
  kit::Number(plate, "", {.size = 42, .color = kit::kInk}).node().Add<SizeFitter>(Fit::Width);
}

}  // namespace

ExtraBottle& AddExtraBottle(Node& slot) {
  // The holder starts 400 to the left, and the jar's WhenCreated slides it to 0.
  Piece<Button> button = kit::RoundButton(slot.Child("Holder").At(-400, 0), "jar").Named("ExtraBottle");
  auto& jar = button.node().Add<ExtraBottle>();
  jar.effect = kit::Glow(button, 340).Inactive();
  jar.effect->node().setSiblingIndex(0);
  jar.effect->setAlpha(0.4f);
  jar.lightColor = kit::kBrightGold;
  jar.materialNormal = "jar";
  jar.materialLight = "jar_full";
  jar.bottleImage = button->face->Find("Icon")->Get<Image>();
  // The order is that of lighting, and the number of images decides when the jar is full.
  for (int i = 0; i < kStars; ++i) jar.progressImages.push_back(AddStar(*button->face, i));
  return jar;
}

void BuildExtraDialog(Node& root) {
  auto& dialog = root.Add<ExtraDialog>();
  dialog.doAnimation = true;
  Node& card = kit::DialogCard(root, {.title = "Extra Words", .width = 900, .height = 1200});
  kit::Glow(card, 380).At(0, 390);
  dialog.rubbyFlyStart = kit::Icon(card, "jar_full", 200).At(0, 390);
  kit::Branches(card, 240).At(0, 370);

  Node& list = kit::Picture(card, "panel_inset").Size(780, 330).At(0, 105);
  dialog.extraWordsText = kit::Body(list, "", {.size = 52}).Stretch(26);
  dialog.noWordsNote =
      kit::Body(list, "Real words that are not on the board are collected here.", {.size = 42, .color = kit::kSoftInk})
          .Stretch(60);

  dialog.progressText = kit::Body(card, "").Size(780, 64).At(0, -120);
  dialog.progressBar = AddProgressBar(card, 740, true).At(0, -195);
  // Right-aligned, so that the text ends beside the coin whatever its length: its box ends at -32
  // + 375 = 343, and the coin begins at 378 - 26 = 352.
  dialog.hintNeedFindText = kit::Body(card, "", {.size = 42, .align = kRight}).Size(750, 60).At(-32, -285);
  kit::Icon(card, "coin", 52).At(378, -285);

  // Silent because Claim plays the button sound itself.
  Piece<Button> claim = kit::MainButton(card, "Close", {.sound = kit::Sound::Silent}).Named("ClaimButton").At(0, -445);
  claim->onClick.Subscribe(dialog, [&dialog] { dialog.OnClaimBtnClick(); });
  dialog.collectText = kit::LabelOf(claim);
  kit::CloseButton(card)->onClick.Subscribe(dialog, [&dialog] { dialog.CloseDialog(); });
}

Piece<ExtraWordsGrid> AddExtraWordsGrid(Node& parent) {
  auto& grid = parent.Child("ExtraWordsGrid").Size(900, 270).Add<ExtraWordsGrid>();
  grid.itemTemplate = {"ExtraWordItem", BuildExtraWordItem};
  // The grid looks its rows up by these names. They stand at 90, 0 and -90, which fills the height
  // of 270.
  for (int row = 0; row < 3; ++row)
    grid.node().Child("Panel_" + std::to_string(row)).Size(900, 90).At(0, 90.f * static_cast<float>(1 - row));
  return grid;
}

}  // namespace Lexivo
