/*
 * Runs a quiz round in which a level's questions take turns on two panels while a fixed-step clock
 * drains the progress bar. A right answer goes through ChooseCorrect, the combo and NextQuestion,
 * which either brings in the next panel or opens the win dialog. Whatever stops play sets
 * isPaused, and the clock moves again once BeginQuestion or UnPaused clears it.
 */
#include "modes/quiz/quiz_controller.h"

#include "game/hints/combo.h"
#include "game/managers.h"
#include "modes/common/side_mode.h"

namespace Lexivo::Quiz {
namespace {

constexpr int kPointsPerAnswer = 20;

}  // namespace

void QuizController::WhenStarted() {
  timePerQuestion_ = static_cast<float>(GameManager::gameConfig->quizQuestionTime);
  GameManager::gameMusic->PlayGame();
  pausedButton->onClick.Subscribe(*this, [this] { Paused(); });
  Restart();
}

void QuizController::Restart() {
  levelBean_ = GameManager::gameQuiz->CurrentLevel();
  if (!levelBean_ || levelBean_->qaBeans.empty()) {
    // With nothing to ask, the pause keeps the clock and the pause dialog out while the quiz
    // leaves.
    isPaused = true;
    Start(LeaveOnceOpen(QuitQuiz));
    return;
  }
  questionIndex_ = score_ = 0;
  curTime_ = 0;
  interrupted_ = winRecorded_ = false;
  titleText->setText("Bible Quiz 1 of 5");
  scoreText->setText("0");
  progressBar->ShowAtOnce(1);
  qaPanel1->Show(levelBean_->qaBeans.front(), [this] { BeginQuestion(); });
  qaPanel2->node().setActive(false);
  showPanel_ = qaPanel1;
  hidePanel_ = qaPanel2;
}

void QuizController::BeginQuestion() {
  titleText->setText(fmt::format("Bible Quiz {} of 5", questionIndex_ + 1));
  // A panel can finish sliding in beneath the pause dialog, and then the clock must wait for
  // UnPaused.
  if (!interrupted_) isPaused = false;
}

void QuizController::EachFixedStep() {
  if (isPaused) return;
  // The cap keeps the bar from going below 0 and lets the comparison below hit exactly: at 15 of
  // 15 seconds the bar shows 0 and the round is lost.
  curTime_ = std::min<double>(curTime_ + Clock::kFixedStep, timePerQuestion_);
  progressBar->ShowAtOnce(static_cast<float>(1 - curTime_ / timePerQuestion_));
  if (static_cast<float>(curTime_) >= timePerQuestion_) Failed(0);
}

void QuizController::EachFrame() {
  if (GameManager::gameDialog->BackPressedOnScene()) Paused();
}

void QuizController::WhenPaused(bool paused) {
  BaseController::WhenPaused(paused);
  if (paused) Paused();
}

void QuizController::ChooseCorrect() {
  isPaused = interrupted_ = true;
  ++questionIndex_;
  score_ += kPointsPerAnswer;
  curTime_ = 0;
  Combo::Create(node(), comboPrefab, questionIndex_, [this] { NextQuestion(); });
}

void QuizController::NextQuestion() {
  scoreText->setText(std::to_string(score_));
  // ChooseCorrect has already counted the answer, so with five questions the fifth brings 5 >= 5
  // and the win.
  if (questionIndex_ >= std::ssize(levelBean_->qaBeans)) {
    GameManager::gameDialog->Open("QuizWinDialog");
    return;
  }
  interrupted_ = false;
  showPanel_->Hide();
  hidePanel_->Show(levelBean_->qaBeans[questionIndex_], [this] { BeginQuestion(); });
  std::swap(showPanel_, hidePanel_);
}

void QuizController::Failed(float delay) {
  if (Interrupt()) After(delay, [] { GameManager::gameDialog->Open("QuizDefeatDialog"); });
}

void QuizController::Paused() {
  if (Interrupt()) GameManager::gameDialog->Open("QuizPausedDialog");
}

bool QuizController::Interrupt() {
  if (isPaused) return false;
  isPaused = interrupted_ = true;
  return true;
}

void QuizController::RecordWin() {
  PlayerData& player = *GameManager::playerData;
  if (!std::exchange(winRecorded_, true)) player.setCurrentQuizIndex(player.currentQuizIndex() + 1);
}

void QuizController::NextLevel() {
  // Does nothing if the reward has already recorded the win.
  RecordWin();
  CameFromALevel() || GameManager::gameQuiz->IsAllLevelPass() ? QuitQuiz() : Restart();
}

void QuizController::QuitQuiz() { LeaveSideMode(); }

}  // namespace Lexivo::Quiz
