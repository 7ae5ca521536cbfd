#include "modes/snake/dialogs/snake_dialogs.h"

#include "game/managers.h"
#include "modes/snake/snake_controller.h"

namespace Lexivo::Snake {
namespace {

void GiveUp(Dialog& dialog) {
  // The curtain that brings the scene would swallow the way out, and leave the run paused for good.
  if (GameManager::gameScene->loadingScene()) return;
  dialog.Close();
  Controller().QuitSnake();
}

}  // namespace

void SnakeDefeatDialog::WhenCreated() {
  Dialog::WhenCreated();
  const auto replay = [this] {
    Close();
    Controller().Restart();
  };
  offer.Present(*this, kAnalyticsTag, replay, [this] { GiveUp(*this); });
}

void SnakePausedDialog::WhenCreated() {
  Dialog::WhenCreated();
  onBackBlankClick = [] { Controller().UnPaused(); };
  resumeButton->onClick.Subscribe(*this, [this] {
    Controller().UnPaused();
    Close();
  });
  giveupButton->onClick.Subscribe(*this, [this] { GiveUp(*this); });
}

}  // namespace Lexivo::Snake
