/*
 * Shows a question with its choices and judges the one that is tapped. The panel fills the buttons
 * and slides in; each button remembers whether it is the correct one, changes its own look on a
 * tap and tells the quiz controller the outcome.
 */
#include "modes/quiz/qa_panel.h"

#include "engine/tween/tween.h"
#include "game/managers.h"
#include "modes/quiz/quiz_controller.h"

namespace Lexivo::Quiz {
namespace {

// In seconds.
constexpr float kSlideTime = 0.2f;
constexpr float kWrongAnswerShows = 0.5f;

}  // namespace

void QuizAnswerButton::WhenCreated() {
  button->onClick.Subscribe(*this, [this] { Choose(); });
}

void QuizAnswerButton::SetAnswer(int index, const std::string& word, bool isCorrect) {
  titleText->setText(std::string{GetIndexChar(index), '.'});
  ansText->setText(word);
  isCorrectAnswer_ = isCorrect;
  ShowNormal();
}

void QuizAnswerButton::Choose() {
  QuizController* quiz = QuizController::GetInstance();
  // Taps do nothing while the quiz is paused.
  if (!quiz || quiz->isPaused) return;
  if (isCorrectAnswer_) {
    ShowCorrect();
    GameManager::gameSound->PlayCombo(2);
    quiz->ChooseCorrect();
  } else {
    ShowWrong();
    GameManager::gameSound->Play("ohno");
    quiz->Failed(kWrongAnswerShows);
  }
}

void QuizAnswerButton::ShowLook(const Sprite& plate, const Sprite& verdict) {
  // An empty verdict means the normal look: no mark, no outline and the normal text colour.
  const bool judged = static_cast<bool>(verdict);
  background->setSprite(plate);
  mark->setSprite(verdict);
  mark->node().setActive(judged);
  for (const auto& label : {titleText, ansText}) {
    label->setColor(judged ? showTextColor : normalTextColor);
    label->outline.enabled = judged;
  }
}

void QAPanel::Show(const QuizQABean& qaBean, Action onShowComplete) {
  questionText->setText(qaBean.question);
  // "C" gives 2. An empty string gives -1, which matches no button, so no choice counts as
  // correct.
  const int correct = qaBean.correct.empty() ? -1 : GetIndex(qaBean.correct.front());
  for (int i = 0; i < std::ssize(answerButtons); ++i) {
    // With three answers and four buttons the last button is hidden; answers beyond the buttons
    // are not shown.
    const bool used = i < std::ssize(qaBean.answers);
    answerButtons[i]->node().setActive(used);
    if (used) answerButtons[i]->SetAnswer(i, qaBean.answers[i], i == correct);
  }
  Show(std::move(onShowComplete));
}

void QAPanel::Show(Action onShowComplete) {
  node().At(node().size().x, 0).setActive(true);
  // A Hide still under way would otherwise go on moving the panel and switch it off at its end.
  KillTweens(node());
  Animate(*this).MoveX(0, kSlideTime).OnComplete(std::move(onShowComplete));
}

void QAPanel::Hide() {
  Animate(*this).MoveX(-node().size().x, kSlideTime).OnComplete([this] { node().setActive(false); });
}

}  // namespace Lexivo::Quiz
