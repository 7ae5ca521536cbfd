/*
 * Builds the quiz's question panel: a card for the question and a column of four answer buttons
 * under it. The texts start empty, as QAPanel::Show fills them for each question.
 */
#include "kit/kit.h"
#include "modes/quiz/qa_panel.h"

namespace Lexivo::Quiz {
namespace {

constexpr int kChoices = 4;
constexpr float kChoicePitch = 200;

Piece<QuizAnswerButton> AddAnswerButton(Node& panel) {
  // Silent, because the answer plays its own sound for right or wrong.
  const auto button = kit::BlankButton(panel, 920, 176, kit::Sound::Silent);
  auto& answer = button.node().Add<QuizAnswerButton>();
  answer.button = button;
  // The plate, texts and mark hang on the button's face rather than on its root node.
  Node& face = *button->face;
  answer.background = kit::Picture(face, "plate_ivory").Stretch();
  const kit::Lettering lettering{.size = 62, .outline = kit::kNight.WithAlpha(0.75f), .align = kLeft};
  answer.titleText = kit::Body(face, "", lettering).Named("Title").Size(80, 130).At(-360, 6);
  answer.ansText = kit::Body(face, "", lettering).Named("Answer").Size(640, 130).At(16, 6);
  answer.mark = kit::Icon(face, "check", 76).At(384, 6);
  // ShowLook swaps these plates and marks. There is no mark for the normal look, which hides it.
  answer.normalSprite = Sprite::Find("plate_ivory");
  answer.correctSprite = Sprite::Find("plate_green");
  answer.wrongSprite = Sprite::Find("plate_red");
  answer.correctMark = Sprite::Find("check");
  answer.wrongMark = Sprite::Find("close");
  answer.normalTextColor = kit::kInk;
  answer.showTextColor = kit::kWhite;
  return answer;
}

}  // namespace

Piece<QAPanel> AddQAPanel(Node& screen) {
  Node& root = screen.Child("QAPanel").Stretch().Inactive();
  auto& panel = root.Add<QAPanel>();

  Node& card = kit::Card(root, 940, 520).At(0, 340);
  panel.questionText = kit::Verse(card, "", {.size = 72}).Size(800, 380).At(0, -14);
  Node& seal = kit::Icon(card, "button_round", 140).Anchor(kTop);
  kit::Icon(seal, "book", 80).At(0, 4);

  for (int i = 0; i < kChoices; ++i) {
    const std::string name{QuizAnswerButton::GetIndexChar(i)};
    // The order of the buttons is the order of the answers: index 0 is "AnswerA" at -100, index 3
    // "AnswerD" at -700.
    panel.answerButtons.push_back(AddAnswerButton(root).Named("Answer" + name).At(0, -100 - kChoicePitch * i));
  }
  return panel;
}

}  // namespace Lexivo::Quiz
