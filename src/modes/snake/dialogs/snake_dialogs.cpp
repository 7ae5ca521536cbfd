/*
 * Passes the choices made after a lost run or during a pause to the snake's controller, which
 * restarts, resumes or quits.
 */
#include "modes/snake/dialogs/snake_dialogs.h"

#include "modes/snake/snake_controller.h"

namespace Lexivo::Snake {

void SnakeDefeatDialog::WhenCreated() {
  Dialog::WhenCreated();
  offer.Present(
      *this, kAnalyticsTag, [] { Controller().Restart(); }, [] { Controller().QuitSnake(); });
}

void SnakePausedDialog::Resume() { Controller().UnPaused(); }

void SnakePausedDialog::GiveUp() { Controller().QuitSnake(); }

}  // namespace Lexivo::Snake
