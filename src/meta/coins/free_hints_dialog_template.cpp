/*
 * Lays out the free coins card and wires its two buttons to the dialog.
 */
#include "kit/kit.h"
#include "meta/coins/free_hints_dialog.h"
#include "meta/coins/prize_display.h"

namespace Lexivo {

void BuildFreeHintsDialog(Node& root) {
  Node& card = kit::DialogCard(root, {.title = "Free Coins", .height = 1060});
  auto& dialog = root.Add<FreeHintsDialog>();
  dialog.doAnimation = true;
  // The label starts empty; the dialog's ShowAmount fills it in through coinText.
  dialog.coinText = AddPrizeDisplay(card.Child("Prize").At(0, 170), "coins", "");
  kit::Body(card, "Watch a video to earn them.", {.color = kit::kSoftInk}).Size(740, 70).At(0, -225);
  kit::MainButton(card, "Watch", {.width = 480, .video = true}).At(0, -390)->onClick.Subscribe(dialog, [&dialog] {
    dialog.Watch();
  });
  kit::CloseButton(card)->onClick.Subscribe(dialog, [&dialog] { dialog.Close(); });
}

}  // namespace Lexivo
