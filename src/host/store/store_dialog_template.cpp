/*
 * Lays out the test store's dialog: the offer on an inset panel, a note that nothing is charged,
 * and the two answers.
 */
#include "engine/input/input.h"
#include "host/store/store_dialog.h"
#include "kit/kit.h"

namespace host {

void BuildStoreDialog(Node& root, const Offer& offer) {
  // StoreDialog::WhenCreated subscribes to both buttons and to the InputCapture, so this function
  // must have supplied all three by the time it runs.
  auto& dialog = root.Add<StoreDialog>();
  root.Add<InputCapture>();
  Node& card = kit::DialogCard(root, {.title = "Test Store", .height = 900});

  Node& goods = kit::Picture(card, "panel_inset").Size(740, 330).At(0, 160);
  kit::Icon(goods, "coins", 200).At(-240, 0);
  kit::Verse(goods, offer.title, {.size = 52}).Size(420, 190).At(115, 50);
  kit::Number(goods, offer.price, {.size = 68, .color = kit::kDeepGold, .outline = kit::kNoOutline})
      .Size(460, 90)
      .At(115, -95);

  kit::Body(card, "This is a test purchase.\nNo money is charged.").Size(740, 140).At(0, -110);
  // The centres are 390 apart and each button is 350 wide, which leaves a gap of 40.
  dialog.cancelButton = kit::SecondButton(card, "Cancel", {.width = 350}).Named("CancelButton").At(-195, -300);
  dialog.buyButton = kit::MainButton(card, "Buy", {.width = 350}).Named("BuyButton").At(195, -300);
}

}  // namespace host
