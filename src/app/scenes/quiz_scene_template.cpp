#include "app/scenes/quiz_scene_template.h"

#include "app/scenes/scene_parts.h"
#include "game/hints/combo.h"
#include "kit/kit.h"
#include "modes/quiz/quiz_controller.h"

namespace Lexivo {

void BuildQuizScene(Node& scene) {
  AddSceneBasics(scene);
  Node& screen = kit::Screen(scene.Child("Canvas"));
  kit::Backdrop(screen, kit::Scenery::LamplitStudy, 0.25f);
  const auto first = Quiz::AddQAPanel(screen), second = Quiz::AddQAPanel(screen);

  // The combo pops up at the controller, over the question.
  auto& quiz = screen.Child("QuizController").At(0, 340).Add<Quiz::QuizController>();
  quiz.comboPrefab = ComboTemplate();
  quiz.qaPanel1 = first;
  quiz.qaPanel2 = second;

  const float barY = -kit::kCornerInset;
  quiz.titleText = kit::Title(screen, "", {.size = 62, .align = kLeft}).Anchor(kTopLeft).Size(560, 90).At(340, barY);
  kit::Icon(screen, "star", 68).Anchor(kTopRight).At(-380, barY);
  quiz.scoreText = kit::Number(screen, "0", {.color = kit::kBrightGold, .align = kLeft})
                       .Anchor(kTopRight)
                       .Size(120, 80)
                       .At(-272, barY);
  quiz.pausedButton = kit::RoundButton(screen, "pause").Named("PausedButton").Anchor(kTopRight).At(barY, barY);
  quiz.progressBar = AddProgressBar(screen, 940).At(0, 722);
  quiz.progressBar->canReduce = true;
}

}  // namespace Lexivo
