/*
 * Builds the quotes screen and the guide that points to the book after the first verse. The screen
 * has a title, a back button, a progress panel and a scrolling list, whose content node and item
 * template go to WisdomDialog to be filled. The guide places a book, a note and a hand relative to
 * one another, starting from where the scene's own book stands.
 */
#include "engine/scene/scenes.h"
#include "game/widgets/looping_effects.h"
#include "kit/kit.h"
#include "meta/verses/wisdom_button.h"
#include "meta/verses/wisdom_dialog.h"

namespace Lexivo {
namespace {

// A page as high as its verse needs.
void BuildWisdomItem(Node& root) {
  constexpr float kTextWidth = 830;
  auto& row = root.Size(950, 0).Add<WisdomItem>();
  root.Add<ColumnLayout>(LineStyle{.spacing = 18, .padding = {.top = 54, .bottom = 44}});
  root.Add<SizeFitter>(Fit::Height);
  // A background only, so it is kept out of the column that stacks the verse and its reference.
  kit::Card(root, 0, 0).Stretch().Add<IgnoreLayout>();
  // The width is fixed and the height starts at 0; the size fitter below raises it to that of the
  // wrapped verse, and the root's fitter then takes in the whole column.
  row.bibleText = kit::Verse(root, "", {.size = 54}).Size(kTextWidth, 0);
  row.bibleText->node().Add<SizeFitter>(Fit::Height);
  row.referenceText = kit::Heading(root, "", {.size = 46, .color = kit::kDeepRed}).Size(kTextWidth, 60);
}

void AddProgress(Node& content, WisdomDialog& dialog) {
  Node& panel = kit::Picture(content, "panel_night").Anchor(kTop).At(0, -260).Size(950, 124);
  kit::Icon(panel, "book", 84).At(-395, 0);
  dialog.progressText = kit::Number(panel, "", {.size = 46, .color = kit::kBrightGold}).Size(190, 70).At(-250, 0);
  dialog.progressBar = AddProgressBar(panel, 450).At(85, 0);
  dialog.progressBar->text = kit::Number(panel, "", {.size = 42, .color = kit::kCream}).Size(130, 70).At(388, 0);
}

}  // namespace

void BuildWisdomDialog(Node& root) {
  auto& dialog = root.Add<WisdomDialog>();
  dialog.playSound = false;
  dialog.wisdomItem = {"WisdomItem", BuildWisdomItem};

  Node& content = kit::DialogSheet(root);
  kit::Backdrop(content, kit::Scenery::LamplitStudy, 0.35f);
  kit::Title(content, "My Verses", {.size = 80}).Anchor(kTop).At(0, -kit::kCornerInset).Size(600, 110);
  const auto back = kit::RoundButton(content, "back").Anchor(kTopLeft).At(kit::kCornerInset, -kit::kCornerInset);
  back->onClick.Subscribe(dialog, [&dialog] { dialog.Cancel(); });
  AddProgress(content, dialog);
  // The last verse can be scrolled clear of the banner.
  const auto list = kit::ScrollList(content, {.spacing = 36}).Anchor(kBottom, kTop).Margins(-520, 340, -520, 0);
  // The style is copied, changed and set again, so that the list's spacing and other settings are
  // kept.
  auto& column = *list.content.Get<ColumnLayout>();
  LineStyle style = column.style();
  style.padding.bottom = 190;
  column.setStyle(style);
  dialog.contentParent = list.content;
}

void BuildVerseClickGuideDialog(Node& root) {
  auto& dialog = root.Add<VerseClickGuideDialog>();
  dialog.cancelByClickBlank = true;

  // A book of its own stands over the scene's, above the dimming.
  Node& content = kit::DialogSheet(root);
  // This lookup must come before AddWisdomButton, or it could find the guide's own book instead of
  // the scene's.
  const WisdomButton* original = Scenes::Find<WisdomButton>();
  const auto book = AddWisdomButton(content);
  // Without a book in the scene, the new one keeps the default corner place that AddWisdomButton
  // gives it.
  if (original) book.node().setAnchoredPosition(original->node().anchoredPosition());
  // onOpening is raised before the transition starts, so the guide begins to close before the
  // quotes screen is opened.
  book->onOpening.Subscribe(dialog, [&dialog] { dialog.Close(); });
  // Read after the book has been moved, because the note and the hand are placed from it. All
  // three hang from the top right corner, so the offsets hold on a screen of another size.
  const Vec2 at = book.node().anchoredPosition();

  Node& note = kit::Card(content, 720, 280).Anchor(kTopRight).At(at.x - 280, at.y - 400);
  kit::Heading(note, "Your first verse!", {.size = 62}).Size(620, 84).At(0, 60);
  kit::Body(note, "Tap the book to read the verses that you have collected.", {.size = 44}).Size(620, 130).At(0, -44);
  Node& hand = kit::Picture(content, "hand").Pivot({0.36f, 0.96f}).Anchor(kTopRight).At(at.x - 10, at.y - 44);
  auto& beat = hand.Add<ItemBreatheBeat>();
  beat.to = 0.86f;
  beat.interval = 0.3f;
}

}  // namespace Lexivo
