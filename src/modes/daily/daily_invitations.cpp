#include "modes/daily/daily_invitations.h"

#include "game/managers.h"
#include "game/play/game_controller.h"

namespace Lexivo {

void HomeDailyGuideDialog::WhenStarted() {
  constexpr float kBounce = 50;
  GameManager::playerData->setShouldShowHomeDailyDialog(false);
  Animate(*this, arrows)
      .MoveY(arrows->localPosition().y - kBounce, 0.5f)
      .Ease(Ease::InQuad)
      .Loops(kForever, Loop::Yoyo);
}

void DailyHintsDialog::WhenCreated() {
  Dialog::WhenCreated();
  GameManager::playerData->setShouldShowHomeDailyDialog(true);
  GameManager::playerData->setShouldShowDailyDialog(false);
}

void DailyHintsDialog::OnAcceptClick() {
  if (GameController* level = GameController::GetInstance()) level->PrepareLeaveGameScene();
  GameManager::gameScene->LoadScene("Crossy");
  Close();
}

}  // namespace Lexivo
