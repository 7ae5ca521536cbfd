/*
 * Reads the quiz rounds from JSON and looks up the one at the player's stored index. The nested
 * ReadFields overloads follow the data down from levels to questions.
 */
#include "modes/quiz/game_quiz_level.h"

#include "game/levels/content_file.h"
#include "game/loading/game_asset.h"
#include "game/managers.h"
#include "modes/common/side_mode.h"

namespace Lexivo::Quiz {

void ReadFields(const JsonReader& json, QuizQABean& qa) {
  json.Read("question", qa.question);
  json.Read("answers", qa.answers);
  json.Read("correct", qa.correct);
}

void ReadFields(const JsonReader& json, QuizLevelBean& level) {
  json.Read("index", level.index);
  json.Read("qaBeans", level.qaBeans);
}

void ReadFields(const JsonReader& json, QuizLevels& root) { json.Read("levels", root.levels); }

std::optional<QuizLevels> GameQuizLevel::Decode(const std::string& text) { return DecodeContent<QuizLevels>(text); }

void GameQuizLevel::InitQuiz() { InitQuiz(Decode(GameManager::gameAsset->quizAsset)); }

void GameQuizLevel::InitQuiz(std::optional<QuizLevels> record) {
  // A record that did not decode is reported and dropped, and levelInfos_ stays as it was.
  if (!record) return Console::Error("QuizLevelBean Init Failed: quizAsset json to object is null");
  levelInfos_ = std::move(record->levels);
}

// The pointer leads into levelInfos_, so loading the rounds again would leave an earlier result
// dangling.
const QuizLevelBean* GameQuizLevel::CurrentLevel() const {
  return LevelAt(levelInfos_, GameManager::playerData->currentQuizIndex());
}

}  // namespace Lexivo::Quiz
