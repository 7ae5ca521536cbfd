/*
 * Builds the dimmed background, card, ribbon and close button that dialogs are composed of. Both
 * dialog builders first turn the root into a canvas with the dimming image on the root itself,
 * then hang "Content" under it, so the dimming lies behind whatever is added later. Callers put
 * their own pieces on the node that is returned.
 */
#include "kit/dialog_card.h"

#include "kit/effects.h"
#include "kit/screen.h"

namespace kit {
namespace {

constexpr float kRibbonOverhang = 70;

void Dim(Node& root, Color dim) { Screen(root, "Dialog", kDialogOrder).Add<Image>(dim).raycastTarget = true; }

}  // namespace

Node& DialogCard(Node& root, const CardStyle& style) {
  Dim(root, kDim);
  // The card catches touches so that a tap on it does not count as one on the background.
  Node& card = CatchTouches(Card(root, style.width, style.height)).Named("Content");
  if (style.rays) {
    Piece<Image> rays = Rays(card, 1900).Anchor(engine::kTop).At(0, -100);
    rays->setColor(kTrail.WithAlpha(0.7f));
    // Rays come after the card's "Paper" as a last child; as the first one they lie behind the
    // parchment.
    rays.node().setSiblingIndex(0);
  }
  if (!style.title.empty()) {
    // The overhang counts on both sides: a card 860 wide gets a ribbon of 860 + 2 * 70 = 1000.
    CatchTouches(Ribbon(card, style.title, style.width + 2 * kRibbonOverhang)).Anchor(engine::kTop).At(0, -10);
  }
  return card;
}

Node& DialogSheet(Node& root, Color dim) {
  Dim(root, dim);
  return root.Child("Content").Stretch();
}

Node& Ribbon(Node& parent, std::string title, float width) {
  Node& ribbon = parent.Child("Ribbon").Size(width, 160);
  Picture(ribbon, "ribbon").Stretch(0, -12, 0, -48);
  Title(ribbon, std::move(title), {.size = 76, .outline = kDeepRed}).Stretch(190, 22, 190, 36);
  return ribbon;
}

Piece<Button> CloseButton(Node& card, Sound sound) {
  return RoundButton(card, "close", {.size = 120, .sound = sound})
      .Named("CloseButton")
      .Anchor(engine::kTopRight)
      .At(-14, 30);
}

}  // namespace kit
