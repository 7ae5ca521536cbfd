/*
 * Works out which driver commands would solve the puzzle on the screen, without running them.
 * RightAnswers picks a helper by the name of the active scene. The word puzzles read their answers
 * straight from the level data, while the quiz and the challenge also look at the nodes that are
 * shown. A challenge gives one tap at a time, so the caller has to ask again after each.
 */
#include "journeys/rough/answers.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "game/managers.h"
#include "game_support/challenge_player.h"
#include "modes/daily/game_daily_puzzle_level.h"
#include "modes/quiz/qa_panel.h"

namespace Lexivo {
namespace {

std::vector<std::string> Spellings(std::vector<std::string> words) {
  for (std::string& word : words) word.insert(0, "spell ");
  return words;
}

// Words already found are not left out, so a command may repeat one. The extras stand in the same
// list, and a random pick can land on them too.
std::vector<std::string> LevelAnswers() {
  const LevelBean* level = GameManager::gameLevel->CurrentLevel();
  if (!level) return {};
  std::vector<std::string> words = level->answerList();
  words.insert(words.end(), level->extras.begin(), level->extras.end());
  return Spellings(words);
}

std::vector<std::string> DailyAnswers() {
  const DailyPuzzleBean* level = GameManager::gameDaily->CurrentLevel();
  return level ? Spellings(level->words) : std::vector<std::string>();
}

// Panels are matched to the round's questions by the text they show; a panel with no match is
// passed over. The first correct answer is enough for a command.
std::vector<std::string> QuizAnswers() {
  const Quiz::QuizLevelBean* round = GameManager::gameQuiz->CurrentLevel();
  if (!round) return {};
  std::vector<std::string> commands;
  for (const Quiz::QAPanel* panel : Scenes::FindAll<Quiz::QAPanel>()) {
    const auto asked = std::ranges::find(round->qaBeans, panel->questionText->PlainText(), &Quiz::QuizQABean::question);
    if (asked == round->qaBeans.end()) continue;
    commands.push_back("press " + asked->answers.at(Quiz::QAPanel::GetIndex(asked->correct.at(0))));
  }
  return commands;
}

std::vector<std::string> TapOn(const Node& node) {
  const Vec2 point = Driver::CenterOf(node);
  return {fmt::format("tap {:.0f} {:.0f}", point.x, point.y)};
}

// Takes back the first wrong letter, or fills the first empty box.
std::vector<std::string> ChallengeAnswers() {
  for (const ChallengeLetterBox* box : ChallengePlayer::Boxes()) {
    if (box->letter() && box->letter() != box->rightLetter) return TapOn(box->node());
  }
  // Reached only when no box holds a wrong letter. If no active tile bears the letter that a box
  // needs, the next empty box is tried.
  for (const ChallengeLetterBox* box : ChallengePlayer::Boxes()) {
    if (box->letter()) continue;
    for (const auto* tile : ChallengePlayer::Stage().node().GetAllInChildren<ChallengeLetterBlock>()) {
      if (tile->isActive() && tile->letter() == box->rightLetter) return TapOn(tile->node());
    }
  }
  return {};
}

}  // namespace

std::vector<std::string> RightAnswers() {
  const std::string& scene = Scenes::ActiveName();
  if (scene == "Game") return LevelAnswers();
  if (scene == "Crossy") return DailyAnswers();
  if (scene == "Challenge") return ChallengeAnswers();
  if (scene == "Quiz") return QuizAnswers();
  return {};
}

}  // namespace Lexivo
