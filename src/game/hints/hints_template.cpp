/*
 * Builds the nodes of the praise popup and the hint button, and hands each component the parts
 * that it shows, hides and animates.
 */
#include "game/hints/combo.h"
#include "game/hints/hint_button.h"
#include "kit/kit.h"

namespace Lexivo {
namespace {

void BuildCombo(Node& root) {
  // Scale 0 is where Combo's opening tween starts from, and where OnRecycle puts it back.
  auto& combo = root.Scaled(0).Add<Combo>();
  // setCombo picks by position, so the order must run from the weakest praise to the strongest.
  combo.textSprites = {"combo_good", "combo_great", "combo_amazing", "combo_glorious"};
  Piece<ParticleEmitter> sparkles = kit::SparkleBurst(root, 380).Named("Effect").At(0, kPraiseHeight / 2).Inactive();
  // setCombo activates the burst from a combo of 3, and that sets it off.
  sparkles->playWhenActivated = true;
  combo.effect = sparkles;
  combo.image = kit::Picture(root, combo.textSprites.front()).Named("Image").Pivot(kBottom);
}

}  // namespace

Template<Combo> ComboTemplate() { return {"Combo", BuildCombo}; }

Piece<HintButton> AddHintButton(Node& parent) {
  // The price given here only sizes the tag.
  Piece<Button> button =
      kit::RoundButton(parent, "bulb", {.price = 999, .sound = kit::Sound::Silent}).Named("HintButton");
  auto& hint = button.node().Add<HintButton>();
  hint.button = button;
  hint.hintText = kit::PriceOf(button);
  hint.shakeImage = button->face->Find("Icon")->Named("Light").Get<Image>();
  hint.halo = kit::Glow(button, 340);
  hint.halo->setAlpha(0);
  hint.halo->node().setSiblingIndex(0);

  // ShowHintCostNormal hides the whole badge, clock and countdown with it.
  Node& badge = kit::Picture(button, "pill", kit::kDeepRed).Named("TimeImage").Size(176, 52).Anchor(kTop).At(0, 18);
  hint.timeImage = badge;
  kit::Icon(badge, "clock", 36, kit::kCream).At(-58, 0);
  hint.halveTimeText = kit::Number(badge, "", {.size = kit::kSmallestText, .outline = kit::kNoOutline})
                           .Named("HalveTimeText")
                           .Size(116, 52)
                           .At(20, 0);
  return hint;
}

}  // namespace Lexivo
