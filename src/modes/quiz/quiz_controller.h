#pragma once

#include "game/scene/base_controller.h"
#include "game/widgets/progress_bar.h"
#include "modes/quiz/qa_panel.h"

namespace Lexivo {
class Combo;
}

namespace Lexivo::Quiz {

// Plays rounds of timed questions: one wrong answer, or running out of time, loses the round.
class QuizController : public BaseController {
 public:
  static QuizController* GetInstance() { return InstanceAs<QuizController>(); }

  void Restart();
  void NextQuestion();
  // Moves the stored position past this round, once. Done as the reward is paid, so that quitting cannot repeat it.
  void RecordWin();
  void NextLevel();
  static void QuitQuiz();
  void ChooseCorrect();
  // Both are ignored while paused.
  void Failed(float delay);
  void Paused();
  void UnPaused() { isPaused = false; }

  Template<Combo> comboPrefab;
  Ref<Button> pausedButton;
  Ref<Label> titleText;
  Ref<Label> scoreText;
  Ref<ProgressBar> progressBar;
  Ref<QAPanel> qaPanel1, qaPanel2;
  // The timer stands and answers are ignored.
  bool isPaused = false;

 private:
  void WhenStarted() override;
  void EachFixedStep() override;
  void EachFrame() override;
  void WhenPaused(bool paused) override;
  void BeginQuestion();
  // False when the round stands still already.
  bool Interrupt();

  Ref<QAPanel> showPanel_, hidePanel_;
  const QuizLevelBean* levelBean_ = nullptr;
  float timePerQuestion_ = 15;
  double curTime_ = 0;
  int questionIndex_ = 0;
  int score_ = 0;
  // The round was paused, lost or answered while a panel was still sliding in.
  bool interrupted_ = false;
  bool winRecorded_ = false;
};

}  // namespace Lexivo::Quiz
