/*
 * Builds the node tree of the verse collection dialog and connects its parts to
 * WisdomCollectionDialog. The letter blocks sit above a page that holds the verse grid, an
 * ornament and the reference grid. Blocks and cells are handed over as templates, from which the
 * dialog creates one for each character. The light, the book and the collect control start
 * inactive, and the dialog turns them on when the verse is complete.
 */
#include "game/widgets/looping_effects.h"
#include "kit/kit.h"
#include "meta/verses/wisdom_button.h"
#include "meta/verses/wisdom_collection_dialog.h"

namespace Lexivo {
namespace {

// Fourteen columns.
constexpr GridStyle kGrid{.cellSize = {62, 80}, .spacing = {3, 8}, .padding = {}};
// Fourteen cells need 14 * 62 + 13 * 3 = 907, which fits; a fifteenth would need 972.
constexpr float kGridWidth = 910;
constexpr float kPageY = -40;

Piece<Label> AddCellLabel(Node& cell, std::string name, Color color) {
  auto& label = cell.Child(std::move(name)).Stretch().Add<Label>("", TextStyle{.font = "Vollkorn-Bold", .wrap = false});
  label.setColor(color);
  return label;
}

void BuildTextItem(Node& root) {
  auto& cell = root.Add<WisdomTextItem>();
  const auto slot = kit::Picture(root, "rounded", kit::kSand.WithAlpha(0.22f)).Stretch();
  slot->sliceScale = 0.3f;
  cell.slot = slot;
  cell.hideText = AddCellLabel(root, "Hiden", kit::kSoftInk.WithAlpha(0.2f));
  cell.text = AddCellLabel(root, "Content", kit::kInk);
  // As a child of the content label, the glow moves along with it.
  const auto glow = kit::Glow(cell.text->node(), 110).Named("Effect").Inactive();
  glow->setAlpha(0.55f);
  cell.effect = glow;
  cell.fontSizeToHeight = 0.86f;
}

GridLayout& AddGrid(Node& page, std::string name) {
  // The height starts at 0 because the dialog's FitGrid sets it once the rows are known.
  return page.Child(std::move(name)).Size(kGridWidth, 0).Add<GridLayout>(kGrid);
}

// The page grows with its verse.
void AddPage(Node& content, WisdomCollectionDialog& dialog) {
  Node& page = content.Child("Bg").At(0, kPageY).Size(1010, 0);
  page.Add<ColumnLayout>(LineStyle{.spacing = 14, .padding = {.top = 64, .bottom = 56}});
  page.Add<SizeFitter>(Fit::Height);
  // The card is the page's background. Without IgnoreLayout the column would place it as a row of
  // its own.
  kit::Card(page, 0, 0).Stretch().Add<IgnoreLayout>();
  dialog.textGrideLayout = AddGrid(page, "Verse");
  Node& ornament = page.Child("Ornament").Size(kGridWidth, 76);
  kit::Branches(ornament, 90, 0.55f).At(0, -8);
  kit::Icon(ornament, "star", 52);
  dialog.referenceParent = AddGrid(page, "Reference");
}

// A tap anywhere collects.
Node& AddCollectControl(Node& content, WisdomCollectionDialog& dialog) {
  // Silent, since OnCollectionClick plays its own sound.
  const auto anywhere = kit::BlankButton(content, 0, 0, kit::Sound::Silent).Named("Collect").Stretch().Inactive();
  // The ribbon and the pill are children of this button, and a scale of 1 keeps them at their size
  // during a press.
  anywhere->pressedScale = 1;
  anywhere->onClick.Subscribe(dialog, [&dialog, anywhere] {
    Animate(dialog, anywhere.node()).Opacity(0, 0.2f);
    dialog.OnCollectionClick();
  });
  kit::Ribbon(anywhere, "Verse Complete", 900).At(0, 640);
  kit::PillLook(anywhere, kit::Tone::Green, "Collect", {.icon = "book"}).At(0, -700).Add<ItemBreatheBeat>();
  return anywhere;
}

}  // namespace

void BuildWisdomCollectionDialog(Node& root) {
  auto& dialog = root.Add<WisdomCollectionDialog>();
  // The win step is started from the dialog's HandOn, which leaving by the back key would pass by.
  dialog.cancelByBack = false;
  dialog.doAnimation = true;
  dialog.letterBlockPrefab = {"VerseLetterBlock", BuildLetterBlock};
  dialog.textItemPrafab = {"WisdomTextItem", BuildTextItem};

  Node& content = kit::DialogSheet(root);
  kit::Picture(content, "gloom").Size(1900, 1100).At(0, 430);
  Node& light = content.Child("Light").At(0, kPageY).Inactive();
  kit::Rays(light, 2200)->setColor(kit::kTrail.WithAlpha(0.7f));
  kit::Twinkles(light, 1040, 1600);
  dialog.lightObject = light;

  dialog.blockParent = content.Child("Blocks").At(0, 650).Size(1010, 190);
  kit::Picture(*dialog.blockParent, "panel_night").Stretch().node().Add<IgnoreLayout>();
  dialog.blockParent->Add<RowLayout>();
  dialog.blockParent->Add<SizeFitter>(Fit::Width, Vec2(50, 0));
  // One node has both roles: the book that appears and the point to which the collected page
  // flies.
  dialog.bibleObject = dialog.bibleCenter = AddWisdomButton(content).Inactive();
  AddPage(content, dialog);
  dialog.collectionObject = AddCollectControl(content, dialog);
}

}  // namespace Lexivo
