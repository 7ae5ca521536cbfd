#include "app/scenes/quiz_scene_template.h"

#include "app/scenes/scene_parts.h"
#include "game/hints/combo.h"
#include "kit/kit.h"
#include "modes/quiz/quiz_controller.h"

namespace Lexivo {

void BuildQuizScene(Node& scene) {
  AddSceneBasics(scene);
  Node& screen = kit::Screen(scene.Child("Canvas"));
  kit::Backdrop(screen, kit::Scenery::LamplitStudy, 0.35f);
  const auto first = Quiz::AddQAPanel(screen), second = Quiz::AddQAPanel(screen);

  // The combo pops up at the controller, between the question and its answers.
  auto& quiz = screen.Child("QuizController").At(0, 5).Add<Quiz::QuizController>();
  quiz.comboPrefab = ComboTemplate();
  quiz.qaPanel1 = first;
  quiz.qaPanel2 = second;

  const float barY = -kit::kCornerInset;
  quiz.titleText = kit::Title(screen, "", {.size = 62}).Anchor(kTop).Size(480, 90).At(64, barY);
  // Where the win dialog's coin counter will cover it.
  Node& score = kit::Picture(screen, "pill_night").Named("Score").Anchor(kTopLeft).Size(230, 84).At(175, barY);
  kit::Icon(score, "star", 84).Anchor(kLeft).At(24, 2);
  quiz.scoreText = kit::Number(score, "0", {.size = 48, .color = kit::kBrightGold}).Stretch(70, 6, 24, 6);
  quiz.pausedButton = kit::RoundButton(screen, "pause").Named("PausedButton").Anchor(kTopRight).At(barY, barY);
  // Under the top bar on every screen, as the question's clock.
  quiz.progressBar = AddProgressBar(screen, 940).Anchor(kTop).At(0, -238);
  quiz.progressBar->canReduce = true;
}

}  // namespace Lexivo
