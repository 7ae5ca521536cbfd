/*
 * Puts the component on a round heart button, whose Button it then finds on its own node to
 * subscribe the click that opens the dialog.
 */
#include "meta/rating/evaluate_button.h"

#include "game/managers.h"
#include "kit/buttons.h"

namespace Lexivo {

void EvaluateButton::WhenCreated() {
  node().Get<Button>()->onClick.Subscribe(*this, [] { GameManager::gameDialog->Open("EvaluateDialog"); });
}

Piece<EvaluateButton> AddEvaluateButton(Node& parent) {
  return kit::RoundButton(parent, "heart", {.size = 120}).node().Add<EvaluateButton>();
}

}  // namespace Lexivo
