#include "app/scenes/challenge_scene_template.h"

#include <algorithm>

#include "app/scenes/scene_parts.h"
#include "game/hints/hint_button.h"
#include "game/widgets/progress_bar.h"
#include "kit/kit.h"
#include "meta/coins/coin_counter.h"
#include "modes/challenge/challenge_controller.h"
#include "modes/challenge/puzzle/challenge_stages.h"
#include "modes/challenge/puzzle/challenge_widgets.h"
#include "modes/challenge/puzzle/puzzle_template.h"

namespace Lexivo {
namespace {

// Fractions of the screen's height. The gap between them is where the puzzle goes when a banner pushes it up.
constexpr float kPuzzleTop = 0.425f;
constexpr float kCluesBottom = 0.478f;
constexpr float kHeaderHeight = 262;
constexpr float kLargestPictures = 980;

Node& ClueArea(Node& screen, std::string name) {
  return screen.Child(std::move(name)).Anchor({0, kCluesBottom}, kTopRight).Margins(0, kHeaderHeight, 0, 0);
}

ProgressBar& AddStageProgress(Node& screen) {
  const auto bar = AddProgressBar(screen, 560).Anchor(kTop).At(0, -214);
  bar->text = kit::Number(kit::Picture(bar, "pill", kit::kNight).Size(104, 54), "0/2", {.size = 36}).Stretch();
  kit::Icon(bar, "mode_challenge", 72).Anchor(kLeft).At(-44, 0);
  kit::Icon(bar, "gift", 76).Anchor(kRight).At(44, 4);
  return bar;
}

void AddAids(ChallengeBottomContent& bottom) {
  Node& aids = bottom.node().Child("Aids").Anchor({0.5f, 0.145f});
  AddDeleteButton(aids).At(-130, 0)->onClick.Subscribe(bottom, [&bottom] { bottom.OnDeleteClick(); });
  AddHintButton(aids).Anchor(kCenter).At(130, 0)->onClick.Subscribe(bottom, [&bottom] {
    kit::OnClick()();
    bottom.OnHintClick();
  });
}

ChallengeBottomContent& AddStages(Node& screen, Node& closeButton) {
  Node& area = screen.Child("Bottom").Pivot(kBottom).Anchor(kBottomLeft, {1, kPuzzleTop});
  auto& bottom = area.Add<ChallengeBottomContent>();
  bottom.bottomMarginProportion = 0.08f;
  auto& pictures = area.Child("PicOperation").Stretch().Add<PicOperation>();
  auto& verse = area.Child("QuizOperation").Stretch().Inactive().Add<QuizOperaton>();
  bottom.picOperation = pictures;
  bottom.quizOperation = pictures.quizOperation = verse;
  AddAids(bottom);

  Node& pictureArea = ClueArea(screen, "PicTop");
  pictures.picTopTransform = pictureArea;
  pictures.imagePanelObject = AddPicturePanel(pictureArea, std::min(pictureArea.size().y, kLargestPictures));
  pictures.quizTopTransform = ClueArea(screen, "QuizTop").Inactive();
  verse.quizPanelObject = AddVersePanel(*pictures.quizTopTransform, verse);

  pictures.closeObject = closeButton;
  pictures.progressBar = verse.progressBar = AddStageProgress(screen);
  pictures.statusImage = verse.statusImage = AddVerdict(ClueArea(screen, "Status"));
  FurnishStage(pictures);
  FurnishStage(verse);
  return bottom;
}

}  // namespace

void BuildChallengeScene(Node& scene) {
  AddSceneBasics(scene);
  Node& screen = kit::Screen(scene.Child("Canvas"));
  auto& controller = scene.Child("ChallengeController").Add<ChallengeController>();
  kit::Backdrop(screen, kit::Scenery::NoonDesert, 0.3f);

  AddCoinCounter(screen);
  controller.chapterText = kit::Title(screen, "").Size(380, 90).Anchor(kTop).At(90, -kit::kCornerInset);
  const auto close = kit::RoundButton(screen, "close")
                         .Named("LeaveButton")
                         .Anchor(kTopRight)
                         .At(-kit::kCornerInset, -kit::kCornerInset);
  close->onClick.Subscribe(controller, [&controller] { controller.CloseClick(false); });

  controller.bottomContent = AddStages(screen, close);
  controller.adEmptyObject = kit::Shade(screen, kit::kNight)
                                 .Named("AdEmpty")
                                 .Anchor(kBottomLeft, kBottomRight)
                                 .Pivot(kBottom)
                                 .Size(0, 150)
                                 .Inactive();
}

}  // namespace Lexivo
