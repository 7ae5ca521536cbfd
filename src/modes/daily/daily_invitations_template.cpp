/*
 * Builds the two dialogs that lead to the daily puzzle: a guide on the home scene and an
 * invitation card. Each adds its component first, then fills its fields or wires its buttons to
 * it.
 */
#include "kit/kit.h"
#include "modes/daily/daily_invitations.h"

namespace Lexivo {

void BuildHomeDailyGuideDialog(Node& root) {
  auto& dialog = root.Add<HomeDailyGuideDialog>();
  dialog.cancelByClickBlank = true;
  Node& sheet = kit::DialogSheet(root, kit::kDim.WithAlpha(0.6f));
  // Around the home scene's daily button, which shows through from above; the arrow points at it past its gift.
  dialog.spot = sheet.Child("Spot").Anchor(kBottom);
  // Glow, note and arrow all hang on the spot, so moving that one node onto the button carries
  // them along.
  kit::Glow(*dialog.spot, 640);
  Node& note = kit::Card(*dialog.spot, 860, 280).At(235, 620);
  kit::Body(note, "A new puzzle, and a gift of coins, wait here every day.", {.size = 54}).Size(720, 190);
  // The guide bounces the arrow from this height, between 185 and 135.
  dialog.arrows = kit::Icon(*dialog.spot, "back", 130, kit::kBrightGold).Named("Arrows").Turned(90).At(-170, 185);
}

void BuildDailyHintsDialog(Node& root) {
  auto& dialog = root.Add<DailyHintsDialog>();
  dialog.doAnimation = true;
  Node& card = kit::DialogCard(root, {.title = "Daily Puzzle", .height = 880});
  kit::Branches(card, 260).At(0, 150);
  kit::Icon(card, "daily_calendar", 240).At(0, 185);
  kit::Body(card, "Solve a new puzzle each day, and collect a week of growing gifts.").At(0, -50);
  kit::MainButton(card, "Play Now").At(0, -280)->onClick.Subscribe(dialog, [&dialog] { dialog.OnAcceptClick(); });
  kit::CloseButton(card)->onClick.Subscribe(dialog, [&dialog] { dialog.Cancel(); });
}

}  // namespace Lexivo
