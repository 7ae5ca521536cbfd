/*
 * Builds the node tree of the challenge scene and links its components. The lower area holds a
 * picture stage, shown first, and a verse stage that starts inactive, and each has a clue area in
 * the upper part of the screen. Both stages share one progress bar, one verdict image and the same
 * bottom content, which also answers the delete and hint buttons. The controller and the close
 * button come before the stages, because the click handler and the picture stage refer to them.
 */
#include "app/scenes/challenge_scene_template.h"

#include <algorithm>

#include "app/scenes/scene_parts.h"
#include "game/hints/hint_button.h"
#include "game/toast/toast_place.h"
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
// On a screen 1920 high the puzzle ends at 816 and the clues begin near 918, which leaves about
// 102 between them.
constexpr float kCluesBottom = 0.478f;
constexpr float kHeaderHeight = 262;
constexpr float kLargestPictures = 980;
constexpr float kProgressDrop = 214;
// Toasts stand below the coins, the title and the close button, over the stage's progress bar, which they may hide for
// a while. A toast's plate reaches 60 above its place and 70 below it.
constexpr float kHeaderButtonsFoot = kit::kCornerInset + kit::RoundStyle{}.size / 2;
// The 60 is the plate's reach upwards, so its top edge lands exactly on the foot of the header
// buttons.
constexpr float kToastDrop = kHeaderButtonsFoot + 60;
constexpr float kToastFoot = kToastDrop + 70;

// The pictures, the verse and the verdict each get an area from here, so all three cover the same
// rectangle. With a height of 1920 that is 1920 * 0.522 - 262, or about 740.
Node& ClueArea(Node& screen, std::string name) {
  return screen.Child(std::move(name)).Anchor({0, kCluesBottom}, kTopRight).Margins(0, kHeaderHeight, 0, 0);
}

// The pictures begin below a toast's plate: where the screen is too low for that, the card gives up the difference.
float PictureSide(const Node& area) {
  // A centred square has to lose 2d of its side for its top edge to come down by d, hence the
  // factor of 2.
  const float belowToasts = area.size().y - 2 * (kToastFoot - kHeaderHeight - kPicturesInset);
  return std::min({area.size().y, kLargestPictures, belowToasts});
}

// Both stages are given this same bar. Its "0/2" is only the text it starts with.
ProgressBar& AddStageProgress(Node& screen) {
  screen.Child("ToastPlace").Anchor(kTop).At(0, -kToastDrop).Add<ToastPlace>();
  const auto bar = AddProgressBar(screen, 560).Anchor(kTop).At(0, -kProgressDrop);
  bar->text = kit::Number(kit::Picture(bar, "pill", kit::kNight).Size(104, 54), "0/2", {.size = 36}).Stretch();
  kit::Icon(bar, "mode_challenge", 72).Anchor(kLeft).At(-44, 0);
  kit::Icon(bar, "gift", 76).Anchor(kRight).At(44, 4);
  return bar;
}

// Both lambdas hold bottom by reference, so it must still exist whenever a button is clicked. The
// hint button's handler runs kit::OnClick() itself, ahead of the hint.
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
  // PictureSide reads the area's size, so the area must already have its anchors and margins,
  // which ClueArea sets before it returns.
  pictures.imagePanelObject = AddPicturePanel(pictureArea, PictureSide(pictureArea));
  // Set before the next line, which dereferences it to place the verse panel.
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

  // The stages keep the close button as closeObject, so it has to be made first.
  controller.bottomContent = AddStages(screen, close);
  // The anchors span the whole width, so the 0 adds nothing to it and only the height of 150
  // counts.
  controller.adEmptyObject = kit::Shade(screen, kit::kNight)
                                 .Named("AdEmpty")
                                 .Anchor(kBottomLeft, kBottomRight)
                                 .Pivot(kBottom)
                                 .Size(0, 150)
                                 .Inactive();
}

}  // namespace Lexivo
