#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/prelude.h"
#include "modes/quiz/game_quiz_level.h"

namespace Lexivo::Quiz {

// One choice of a question.
class QuizAnswerButton : public Component {
 public:
  void SetAnswer(int index, const std::string& word, bool isCorrect);
  void ShowNormal() { ShowLook(normalSprite, {}); }
  void ShowCorrect() { ShowLook(correctSprite, correctMark); }
  void ShowWrong() { ShowLook(wrongSprite, wrongMark); }
  static char GetIndexChar(int index) { return static_cast<char>('A' + index); }

  Ref<Button> button;
  Ref<Image> background;
  Ref<Image> mark;  // Tells right from wrong without colour.
  Ref<Label> titleText;
  Ref<Label> ansText;
  Sprite normalSprite, correctSprite, wrongSprite;
  Sprite correctMark, wrongMark;
  Color normalTextColor, showTextColor;

 private:
  void WhenCreated() override;
  void Choose();
  void ShowLook(const Sprite& plate, const Sprite& verdict);

  bool isCorrectAnswer_ = false;
};

// A question with its choices. It slides in from the right and out to the left.
class QAPanel : public Component {
 public:
  void Show(const QuizQABean& qaBean, Action onShowComplete);
  void Show(Action onShowComplete);
  void Hide();
  static int GetIndex(char c) { return c - 'A'; }

  Ref<Label> questionText;
  std::vector<Ref<QuizAnswerButton>> answerButtons;
};

// It fills its parent, and starts hidden.
Piece<QAPanel> AddQAPanel(Node& screen);

}  // namespace Lexivo::Quiz
