/*
 * Supplies the data, the first-time tutorial and the ending of the two puzzle stages. The picture
 * stage builds itself when it is created. Once solved, it slides out to the left while the verse
 * stage comes in from the right, and switching the verse stage's node on is what makes that stage
 * build itself. The hint and delete buttons change hands only when the slide has ended. The shared
 * progress bar stands at one half after the first stage and is full after the second, which also
 * reports the whole challenge as complete.
 */
#include "modes/challenge/puzzle/challenge_stages.h"

#include <cctype>

#include "framework/collections/ez_collections.h"
#include "framework/geometry/ui_geometry.h"
#include "game/managers.h"
#include "game/widgets/progress_bar.h"
#include "modes/challenge/challenge_controller.h"
#include "modes/challenge/dialogs/challenge_guide_dialog.h"
#include "modes/challenge/game_challenge.h"
#include "modes/challenge/puzzle/challenge_widgets.h"
#include "modes/challenge/puzzle/puzzle_pool.h"

namespace Lexivo {
namespace {

constexpr float kStageChangeTime = 1;
// Fills the pool exactly: two rows of six tiles.
constexpr size_t kVersePoolSize = 12;

void Lift(Node& node) { SceneObjectExtension::ChangeCanvasSorting(node, "Dialog", kLiftedOrder); }
void Lower(Node& node) { SceneObjectExtension::ChangeCanvasSorting(node, "Default", kPlaceOrder); }

}  // namespace

void PicOperation::WhenCreated() {
  setIsActive(true);
  Init();
}

void PicOperation::InitData() {
  const ChallengeBean* bean = GameManager::gameChallenge->CurrentChallenge();
  if (!bean) return;
  word = bean->line1 + bean->line2;
  answer = bean->answer;
}

// Both callbacks are in place before NextStep starts the tutorial, so that its first step already
// finds them.
void PicOperation::ShowGuide() {
  challengeGuideDialog_ = GameManager::gameDialog->Open<ChallengeGuideDialog>("ChallengeGuideDialog");
  challengeGuideDialog_->onStepChange = [this] { HighlightGuideStep(); };
  challengeGuideDialog_->onDialogCancel.Subscribe(*this, [this] {
    // Dropping the reference first is what lets every tile and box be tapped again, because both
    // tap checks look at it.
    challengeGuideDialog_ = {};
    LowerHighlights();
    MarkAnswerTiles();
  });
  challengeGuideDialog_->NextStep();
}

// The tile and the box lifted at the first step stay lifted through the second, where just the
// pointer moves. The later steps lower them before they lift their own target.
void PicOperation::HighlightGuideStep() {
  ChallengeGuideDialog& guide = *challengeGuideDialog_;
  switch (guide.stepIndex()) {
    case ChallengeGuideDialog::kTapTile:
      letterBlocks[0]->ChangeCanvas("Dialog", kLiftedOrder);
      letterBlocks[0]->ShowGuideSelected();
      letterBoxes[0]->ChangeCanvas("Dialog", kLiftedOrder);
      return guide.SetClickPositon(letterBlocks[0]->position());
    case ChallengeGuideDialog::kTapBox:
      return guide.SetClickPositon(letterBoxes[0]->position());
    case ChallengeGuideDialog::kCloseButton:
      LowerHighlights();
      return Lift(*closeObject);
    case ChallengeGuideDialog::kPictures:
      LowerHighlights();
      return Lift(*imagePanelObject);
  }
}

// All of them, because the back key can end the tutorial at any step.
void PicOperation::LowerHighlights() {
  for (const auto& block : letterBlocks) {
    block->ChangeCanvas("Default", kPlaceOrder);
    block->HidenGuideSelected();
  }
  letterBoxes[0]->ChangeCanvas("Default", kPlaceOrder);
  Lower(*closeObject);
  Lower(*imagePanelObject);
}

// Relies on tile k showing letter k of `word`. A letter's first occurrence in the answer marks its
// first tile, a later one marks its last. For the answer SEED and the pool DESKEA, S marks tile 2,
// the first E tile 1, the second E tile 4 and D tile 0.
void PicOperation::MarkAnswerTiles() {
  for (size_t k = 0; k < answer.size(); ++k) {
    const bool isRepeat = answer.find(answer[k]) != k;
    const size_t tile = isRepeat ? word.rfind(answer[k]) : word.find(answer[k]);
    if (tile != std::string::npos) letterBlocks[tile]->ShowGuideSelected();
  }
}

// While the tutorial runs, just a tile that HighlightGuideStep has lifted may be tapped, and that
// same tap moves the tutorial on.
bool PicOperation::GuideDealBlockClick(ChallengeLetterBlock& block) {
  if (!challengeGuideDialog_) return true;
  if (!block.isChanegCanvas()) return false;
  AdvanceGuide();
  return true;
}

bool PicOperation::GuideDealBoxClick(ChallengeLetterBox& box) {
  if (!challengeGuideDialog_) return true;
  if (box.index != 0 || challengeGuideDialog_->stepIndex() != ChallengeGuideDialog::kTapBox) return false;
  AdvanceGuide();
  return true;
}

void PicOperation::AdvanceGuide() {
  challengeGuideDialog_->HidenClickHand();
  challengeGuideDialog_->NextStep();
}

void PicOperation::OnComplete() {
  progressBar->UpdateProgress(0.5f, kStageChangeTime);
  progressBar->SetTitleText("1/2");
  const float width = node().parent()->parent()->size().x;
  const auto slideIn = [&](Node& part) {
    // Switched on before it is animated; for the verse stage's node this runs Init. The slide
    // starts one width to the right and ends where the part was laid out: with a width of 1080, a
    // part at x 0 travels from 1080 to 0.
    part.setActive(true);
    return Animate(*this, part).MoveX(part.localPosition().x + width, kStageChangeTime).From();
  };
  Animate(*this, picTopTransform).MoveX(-width, kStageChangeTime);
  Animate(*this).MoveX(-width, kStageChangeTime);
  slideIn(*quizTopTransform);
  slideIn(quizOperation->node()).OnComplete([this] {
    setIsActive(false);
    quizOperation->setIsActive(true);
    statusImage->ResetColor();
  });
}

void QuizOperaton::InitData() {
  const ChallengeQuizBean* bean = GameManager::gameChallenge->CurrentChallengeQuiz();
  if (!bean) return;
  bibleText->setText(bean->GetUnderlineBible());
  referenceText->setText(bean->reference);
  answer = bean->answer;
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (char& letter : answer) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  // Starting from the whole answer keeps the puzzle solvable. An answer of 5 letters gets 7 random
  // ones, an answer of 12 or more gets none. A random letter may equal one of the answer's.
  word = answer;
  while (word.size() < kVersePoolSize) word += static_cast<char>(Random::Int('A', 'Z' + 1));
  ListExtension::Shuffle(word);
}

void QuizOperaton::ShowGuide() {
  Lift(*quizPanelObject);
  Dialog& guide = *GameManager::gameDialog->Open("ChallengeQuizGuideDialog");
  guide.onDialogCancel.Subscribe(*this, [this] { Lower(*quizPanelObject); });
}

void QuizOperaton::OnComplete() {
  progressBar->SetTitleText("2/2");
  // Set before the bar starts to move, so that the boxes and the tiles stay visible until it is
  // full.
  progressBar->SetOnCompleteListenter([this] {
    for (const auto& row : blockParents) row->setActive(false);
    boxParent->setActive(false);
    statusImage->ResetColor();
  });
  progressBar->UpdateProgress(1, kStageChangeTime);
  ChallengeController::GetInstance()->DoComplete(kStageChangeTime);
}

}  // namespace Lexivo
