/*
 * Decodes the picture and verse lists from JSON, stores them, and finds the player's current entry
 * in each. Both lookups use the same currentChallengeIndex, so the lists must keep the same order.
 * Until InitChallenge has stored the data, the lists are empty and the lookups find nothing.
 */
#include "modes/challenge/game_challenge.h"

#include "game/levels/content_file.h"
#include "game/loading/game_asset.h"
#include "game/managers.h"
#include "modes/common/side_mode.h"

namespace Lexivo {

void ReadFields(const JsonReader& json, ChallengeBean& bean) {
  json.Read("challengeIndex", bean.challengeIndex);
  json.Read("answer", bean.answer);
  json.Read("line1", bean.line1);
  json.Read("line2", bean.line2);
}

void ReadFields(const JsonReader& json, ChallengeQuizBean& bean) {
  json.Read("challengeIndex", bean.challengeIndex);
  json.Read("reference", bean.reference);
  json.Read("answer", bean.answer);
  json.Read("bible", bean.bible);
}

void ReadFields(const JsonReader& json, ChallengeBeans& root) { json.Read("levels", root.levels); }
void ReadFields(const JsonReader& json, ChallengeQuizBeans& root) { json.Read("levels", root.levels); }

std::string ChallengeQuizBean::GetUnderlineBible() const {
  // An empty answer must stop here: it would match without moving the search on, and the loop
  // below would not end.
  if (bible.empty() || answer.empty()) {
    Console::Error("[{}] bible or anser is empty", challengeIndex);
    return "";
  }
  size_t at = bible.find(answer);
  if (at == std::string::npos) {
    Console::Error("[{}] \"{}\" not contains \"{}\"", challengeIndex, bible, answer);
    return "";
  }
  std::string blanked = bible;
  // Blanks each occurrence, also inside longer words: with the answer "he", "he and the" becomes
  // "__ and t__". One underscore per character keeps the length, so positions found in the
  // untouched verse also fit the copy.
  for (; at != std::string::npos; at = bible.find(answer, at + answer.size())) {
    blanked.replace(at, answer.size(), answer.size(), '_');
  }
  return blanked;
}

std::optional<ChallengeBeans> GameChallenge::DecodePictures(const std::string& text) {
  return DecodeContent<ChallengeBeans>(text);
}

std::optional<ChallengeQuizBeans> GameChallenge::DecodeVerses(const std::string& text) {
  return DecodeContent<ChallengeQuizBeans>(text);
}

void GameChallenge::InitChallenge() {
  InitChallenge(DecodePictures(GameManager::gameAsset->challengeAsset),
                DecodeVerses(GameManager::gameAsset->challengeQuizAsset));
}

void GameChallenge::InitChallenge(std::optional<ChallengeBeans> pictures, std::optional<ChallengeQuizBeans> verses) {
  // Returns before either list is touched, so earlier data stays.
  if (!pictures) return Console::Error("ChallengeBean Init failed: picTextAsset json deserialize to object is null");
  challengeBeans_ = std::move(pictures->levels);

  // The pictures are already stored here and stay, and they alone decide GetCount and
  // IsAllLevelPass.
  if (!verses) return Console::Error("ChallengeQuizBean Init failed: quizTextAsset json deserialize to object is null");
  challengeQuizBeans_ = std::move(verses->levels);
}

const ChallengeBean* GameChallenge::CurrentChallenge() const {
  return LevelAt(challengeBeans_, GameManager::playerData->currentChallengeIndex());
}

const ChallengeQuizBean* GameChallenge::CurrentChallengeQuiz() const {
  return LevelAt(challengeQuizBeans_, GameManager::playerData->currentChallengeIndex());
}

}  // namespace Lexivo
