#include "modes/quiz/quiz_dialogs.h"

#include "modes/quiz/quiz_controller.h"

namespace Lexivo::Quiz {
namespace {

QuizController& TheQuiz() { return *Ref(QuizController::GetInstance()); }

void GiveUp(Dialog& dialog) {
  dialog.Close();
  QuizController::QuitQuiz();
}

}  // namespace

void QuizPausedDialog::WhenCreated() {
  Dialog::WhenCreated();
  onBackBlankClick = [] { TheQuiz().UnPaused(); };
  resumeButton->onClick.Subscribe(*this, [this] {
    Close();
    TheQuiz().UnPaused();
  });
  giveupButton->onClick.Subscribe(*this, [this] { GiveUp(*this); });
}

void QuizDefeatDialog::WhenStarted() {
  const auto retry = [this] {
    Close();
    TheQuiz().Restart();
  };
  offer.Present(*this, kQuizAdOrigin, retry, [this] { GiveUp(*this); });
}

void QuizWinDialog::WhenStarted() {
  const auto goOn = [this] {
    Close();
    TheQuiz().NextLevel();
  };
  offer.Present(
      coinCount, [] { TheQuiz().RecordWin(); }, goOn);
}

}  // namespace Lexivo::Quiz
