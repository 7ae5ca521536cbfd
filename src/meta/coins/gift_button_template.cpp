/*
 * Builds the round gift button with a pulsing coin icon and a small video badge.
 */
#include "game/widgets/looping_effects.h"
#include "kit/kit.h"
#include "meta/coins/gift_button.h"

namespace Lexivo {

GiftButton& AddGiftButton(Node& slot) {
  Piece<kit::Button> round = kit::RoundButton(slot, "coins").Named("GiftButton");
  auto& beat = round->face->Find("Icon")->Add<ItemBreatheBeat>();
  beat.to = 1.2f;
  beat.interval = 3;
  kit::Icon(*round->face, "video", 68).At(38, -46);

  auto& button = round.node().Add<GiftButton>();
  button.hiddenX = 200;
  // Starts at the hidden place, to match isShowing_, which is false until the first
  // setIsShowing(true).
  round.At(button.hiddenX, 0);
  return button;
}

}  // namespace Lexivo
