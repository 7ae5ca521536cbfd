/*
 * Opens the debug dialog on a click if the configuration allows it; otherwise the node is switched
 * off at start, before a click is subscribed.
 */
#include "meta/debug/debug_button.h"

#include "game/managers.h"
#include "kit/buttons.h"

namespace Lexivo {

void DebugButton::WhenStarted() {
  if (!GameManager::gameConfig->isDebugButtonOpen) return node().setActive(false);
  node().Get<Button>()->onClick.Subscribe(*this, [] { GameManager::gameDialog->Open("DebugDialog"); });
}

Piece<DebugButton> AddDebugButton(Node& parent) {
  return kit::RoundButton(parent, "wrench", {.size = kit::kSmallestTouch}).node().Add<DebugButton>();
}

}  // namespace Lexivo
