/*
 * Builds the round button and parks it 200 to the right until Show slides it to 0; the pointer
 * hangs on the face, so only the icon turns.
 */
#include "kit/kit.h"
#include "meta/wheels/turn_table_button.h"

namespace Lexivo {

TurnTableButton& AddTurnTableButton(Node& slot) {
  Piece<kit::Button> round = kit::RoundButton(slot, "prize_wheel").Named("TurnTableButton");
  Node& icon = round->face->Find("Icon")->Stretch(14, 11, 14, 17);
  kit::Icon(*round->face, "wheel_pointer", 52).At(0, 60);

  auto& button = round.node().Add<TurnTableButton>();
  button.rotateImage = icon.Add<TurnTableButtonImage>();
  button.hiddenX = 200;
  round.At(button.hiddenX, 0);
  return button;
}

}  // namespace Lexivo
