/*
 * Chooses the scene that a side mode returns to by the one before it, and delays leaving while a
 * scene still loads.
 */
#include "modes/common/side_mode.h"

#include "game/managers.h"

namespace Lexivo {

bool CameFromALevel() { return GameManager::gameScene->lastSceneName() == "Game"; }

void LeaveSideMode() { GameManager::gameScene->LoadScene(CameFromALevel() ? "Game" : "Home"); }

Routine LeaveOnceOpen(Action leave) {
  while (GameManager::gameScene->loadingScene()) co_await NextFrame();
  leave();
}

}  // namespace Lexivo
