/*
 * The first answer sets `sending_`, so a second one records nothing, even if the first found no
 * game or level.
 */
#include "meta/rating/evaluate_dialog.h"

#include "game/managers.h"
#include "game/play/game_controller.h"

namespace Lexivo {

void EvaluateDialog::Record() {
  GameController* game = GameController::GetInstance();
  if (std::exchange(sending_, true) || !game || !game->levelBean) return;
  GameManager::playerData->AddEvaluateLevel(game->levelBean->levelIndex);
  game->HideEvaluate();
}

}  // namespace Lexivo
