/*
 * Solves the two stages of a challenge by tapping, reading the answer from the live boxes. Calls
 * look the stage, boxes and tiles up again in the open scene, because taps and stage changes alter
 * them. Solve runs the guide and then the stage, twice over; a missing scene, letter or tappable
 * control ends the run with an exception.
 */
#include "game_support/challenge_player.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scenes.h"
#include "modes/challenge/challenge_controller.h"
#include "modes/challenge/dialogs/challenge_guide_dialog.h"

namespace Lexivo {
namespace {

constexpr double kStageChangeSeconds = 2.1;

std::vector<ChallengeLetterBlock*> TilesInPool() {
  auto tiles = ChallengePlayer::Stage().node().GetAllInChildren<ChallengeLetterBlock>();
  // Pool() and TapTiles both go by this filtered list, so a position in the pool's text is also
  // the index of its tile.
  std::erase_if(tiles, [](const auto* tile) { return !tile->isActive(); });
  return tiles;
}

}  // namespace

ChallengeOperation& ChallengePlayer::Stage() {
  const auto* scene = ChallengeController::GetInstance();
  if (!scene) throw std::runtime_error("no challenge is open");
  const ChallengeBottomContent& bottom = *scene->bottomContent;
  return bottom.picOperation->isActive() ? *bottom.picOperation : *bottom.quizOperation;
}

std::vector<ChallengeLetterBox*> ChallengePlayer::Boxes() {
  return Stage().node().GetAllInChildren<ChallengeLetterBox>();
}

std::string ChallengePlayer::Answer() {
  std::string answer;
  for (const auto* box : Boxes()) answer += box->rightLetter;
  return answer;
}

std::string ChallengePlayer::Pool() {
  std::string pool;
  for (const auto* tile : TilesInPool()) pool += tile->letter();
  return pool;
}

void ChallengePlayer::Tap(const Node& control) {
  if (!IsTappable(control)) throw std::runtime_error("cannot tap " + control.Path());
  driver_.Tap(Driver::CenterOf(control));
}

void ChallengePlayer::TapTiles(const std::string& letters) {
  for (const char letter : letters) {
    // Read again for each letter, as the tap before may have changed the pool. In a pool ABCA, the
    // letter A picks tile 0.
    const size_t at = Pool().find(letter);
    if (at == std::string::npos) throw std::runtime_error("the pool " + Pool() + " has no " + letter);
    Tap(*TilesInPool()[at]->node().Find("Block"));
  }
}

void ChallengePlayer::TapBox(int index) { Tap(Boxes().at(index)->node()); }

void ChallengePlayer::FollowGuide() {
  if (const auto* guide = Scenes::Find<ChallengeGuideDialog>()) {
    TapTiles(Pool().substr(0, 1));
    TapBox(0);
    Tap(guide->node());
    Tap(guide->node());
  } else if (const auto* verseGuide = Scenes::Find<ChallengeQuizGuideDialog>()) {
    Tap(verseGuide->node());
  }
}

void ChallengePlayer::SolveStage() {
  for (const auto* box : Boxes()) {
    // Wrong letters go back first, so that their tiles are in the pool when the empty boxes are
    // filled.
    if (box->letter() && !box->isRight()) TapBox(box->index);
  }
  for (const auto* box : Boxes()) {
    if (!box->letter()) TapTiles({box->rightLetter});
  }
  // Checked before the wait, after which Stage() may already be the next one.
  if (!Stage().isComplete()) throw std::runtime_error(Answer() + " did not solve the stage");
  driver_.Wait(kStageChangeSeconds);
}

void ChallengePlayer::Solve() {
  for (int stage = 0; stage < 2; ++stage) {
    FollowGuide();
    SolveStage();
  }
}

}  // namespace Lexivo
