#include "modes/daily/daily_invitations.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "framework/geometry/ui_geometry.h"
#include "game/home/entrancepanel.h"
#include "game/managers.h"
#include "game/play/game_controller.h"

namespace Lexivo {

void HomeDailyGuideDialog::WhenStarted() {
  constexpr float kBounce = 50;
  GameManager::playerData->setShouldShowHomeDailyDialog(false);
  LiftTheDailyButton();
  Animate(*this, arrows)
      .MoveY(arrows->localPosition().y - kBounce, 0.5f)
      .Ease(Ease::InQuad)
      .Loops(kForever, Loop::Yoyo);
}

// Whole, with its gift and red point, just above the dialog itself, as part of it: a dialog opened later covers the
// button and takes its taps, and shows it lifted again when it goes. The button goes back among the scene's things
// when the guide ends.
void HomeDailyGuideDialog::LiftTheDailyButton() {
  const Entrancepanel* panel = Scenes::Find<Entrancepanel>();
  if (!panel || !panel->dailyButton) return;
  Node& place = *panel->dailyButton;
  UpdateLayouts();
  const Vec2 middle = place.worldBounds().center();
  spot->setWorldPosition({middle.x, middle.y, spot->worldPosition().z});
  SceneObjectExtension::SortAfter(place, node());
  OnCancel([lifted = Ref(place)] {
    if (lifted) lifted->Get<Canvas>()->setOverrideSorting(false);
  });
  if (Button* button = place.GetInChildren<Button>()) button->onClick.Subscribe(*this, [this] { Close(); });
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
