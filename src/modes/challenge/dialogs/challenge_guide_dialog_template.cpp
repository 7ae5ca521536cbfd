#include "engine/ui/canvas.h"
#include "game/widgets/looping_effects.h"
#include "kit/kit.h"
#include "modes/challenge/dialogs/challenge_guide_dialog.h"
#include "modes/challenge/puzzle/puzzle_pool.h"

namespace Lexivo {
namespace {

// Heights on the screen, as fractions: over the pictures and over the letter pool.
constexpr float kUpperHalf = 0.6f;
constexpr float kLowerHalf = 0.31f;

// The dimmed background goes under what the stage lifts, and the returned content above it.
Node& GuideSheet(Node& root) {
  Node& content = kit::DialogSheet(root);
  root.Get<Canvas>()->SetSorting("Dialog", kLiftedOrder - 1);
  content.Add<Canvas>("Dialog", kLiftedOrder + 1);
  return content;
}

// It lets taps through to the background.
Node& Note(Node& sheet, float height, std::string text, std::string prompt = "") {
  const float promptRoom = prompt.empty() ? 0 : 70;
  Node& card = kit::Card(sheet, 900, 270 + promptRoom).Named("Note").Anchor({0.5f, height});
  kit::Body(card, std::move(text), {.size = 52}).Stretch(60, 40, 60, 40 + promptRoom);
  if (!prompt.empty()) {
    kit::Number(card, std::move(prompt), {.size = 40, .color = kit::kDeepGold}).Anchor(kBottom).At(0, 78);
  }
  return card;
}

// The node is at the fingertip.
Node& Hand(Node& sheet, std::string name) {
  Node& hand = sheet.Child(std::move(name)).Inactive();
  auto& beat = kit::Picture(hand, "hand").Pivot({0.36f, 0.96f}).At(28, -34).node().Add<ItemBreatheBeat>();
  beat.to = 0.86f;
  beat.interval = 0.2f;
  return hand;
}

Node& Cover(Node& sheet, float from, float to) {
  return kit::CatchTouches(sheet.Child("Cover").Anchor({0, from}, {1, to}));
}

}  // namespace

void BuildChallengeGuideDialog(Node& root) {
  auto& dialog = root.Add<ChallengeGuideDialog>();
  Node& sheet = GuideSheet(root);
  root.Get<Image>()->raycastTarget = false;
  // Between them they cover the whole screen, under the lifted tile and box.
  dialog.cover1 = Cover(root, 0, 0.5f);
  dialog.cover2 = Cover(root, 0.5f, 1);
  dialog.steps = {
      Note(sheet, kUpperHalf, "Tap a letter to put it in the answer.").Inactive(),
      Note(sheet, kUpperHalf, "Changed your mind? Tap the letter again to send it back.").Inactive(),
      Note(sheet, kUpperHalf + 0.1f, "You can leave a challenge here and try it again later.", "Tap to continue")
          .Inactive(),
      Note(sheet, kLowerHalf, "These four pictures share one word. Can you spell it?", "Tap to play").Inactive(),
  };
  dialog.clickHand = Hand(sheet, "ClickHand");
  dialog.hand = Hand(sheet, "Hand").Anchor(kTopRight).At(-kit::kCornerInset - 50, -kit::kCornerInset - 10).Turned(-35);
}

void BuildChallengeQuizGuideDialog(Node& root) {
  root.Add<ChallengeQuizGuideDialog>().cancelByClickBlank = true;
  Note(GuideSheet(root), kLowerHalf, "Well done! Now spell the word that is missing from this verse.", "Tap to play");
}

}  // namespace Lexivo
