/*
 * Connects the quiz's dialogs to its controller, so that a choice resumes, restarts, leaves or
 * moves on.
 */
#include "modes/quiz/quiz_dialogs.h"

#include "modes/quiz/quiz_controller.h"

namespace Lexivo::Quiz {
namespace {

QuizController& TheQuiz() { return *Ref(QuizController::GetInstance()); }

}  // namespace

void QuizPausedDialog::Resume() { TheQuiz().UnPaused(); }

void QuizPausedDialog::GiveUp() { QuizController::QuitQuiz(); }

void QuizDefeatDialog::WhenStarted() {
  offer.Present(
      *this, kQuizAdOrigin, [] { TheQuiz().Restart(); }, QuizController::QuitQuiz);
}

void QuizWinDialog::WhenStarted() {
  const auto goOn = [this] {
    Close();
    TheQuiz().NextLevel();
  };
  // RecordWin may run here and again in NextLevel; its flag moves the position just once.
  offer.Present(
      coinCount, [] { TheQuiz().RecordWin(); }, goOn);
}

}  // namespace Lexivo::Quiz
