/*
 * Loads the chapters' verses and works out which of their letters the player has uncovered. Decode
 * decrypts and parses the text, and InitBible stores the result. The getters look verses up
 * through Find, which turns an index out of range into an empty string. Uncovered letters are not
 * stored but derived from the player's progress at each call.
 */
#include "meta/verses/game_wisdom.h"

#include "game/levels/content_file.h"
#include "game/loading/game_asset.h"
#include "game/managers.h"
#include "meta/verses/verse_text.h"

namespace Lexivo {
namespace {

std::string LettersOfWonLevels(int sectionIndex, int count) {
  std::string letters;
  for (int index = 0; index < count; ++index) {
    const LevelBean* level = GameManager::gameLevel->GetLevel(sectionIndex, index);
    if (!level) break;
    letters += level->letters;
  }
  return letters;
}

// Keeps the first occurrence of each character, in order.
std::string Distinct(std::string_view characters) {
  std::string distinct;
  for (char character : characters) {
    if (distinct.find(character) == std::string::npos) distinct += character;
  }
  return distinct;
}

}  // namespace

void ReadFields(const JsonReader& json, WisdomBean& verse) {
  json.Read("index", verse.index);
  json.Read("info", verse.info);
  json.Read("reference", verse.reference);
  json.Read("deficiency", verse.deficiency);
}

void ReadFields(const JsonReader& json, WisdomBeans& root) { json.Read("beans", root.beans); }

std::optional<WisdomBeans> GameWisdom::Decode(const std::string& text) {
  const std::string json = DecryptContent(text);
  Console::Info("[GameWisdom] : {}", json);
  return engine::ParseRecord<WisdomBeans>(json);
}

void GameWisdom::InitBible() { InitBible(Decode(GameManager::gameAsset->wisdomAsset)); }

void GameWisdom::InitBible(std::optional<WisdomBeans> record) {
  // A failed decode returns here, so the verses already held stay as they are.
  if (!record) return Console::Error("BibleBean Init failed: bibleAsset json to object is null");
  wisdomBeans_ = std::move(record->beans);
}

const WisdomBean* GameWisdom::Find(int sectionIndex) const {
  return sectionIndex >= 0 && sectionIndex < GetCount() ? &wisdomBeans_[sectionIndex] : nullptr;
}

std::string GameWisdom::GetBible(int sectionIndex) const {
  const WisdomBean* verse = Find(sectionIndex);
  return verse ? verse->info : "";
}

std::string GameWisdom::GetReference(int sectionIndex) const {
  const WisdomBean* verse = Find(sectionIndex);
  return verse ? verse->reference : "";
}

std::string GameWisdom::GetDeficiency(int sectionIndex) const {
  const WisdomBean* verse = Find(sectionIndex);
  if (!verse) return "";
  const PlayerData& player = *GameManager::playerData;
  // A chapter before the unlocked one counts as fully uncovered, so its whole verse serves as the
  // letter set.
  if (sectionIndex < player.unlockSectionIndex()) return VerseText::Upper(verse->info);
  // A chapter after the unlocked one has no won levels and shows only its starting letters. In the
  // unlocked one, won levels "CAT" and "TEN" with a deficiency of "s" give "CATENS".
  const int wonLevels = sectionIndex == player.unlockSectionIndex() ? player.unlockLevelIndex() : 0;
  return Distinct(VerseText::Upper(LettersOfWonLevels(sectionIndex, wonLevels) + verse->deficiency));
}

bool GameWisdom::IsVisible(char character, std::string_view deficiency) {
  // Only the character is raised here, so the letter set must already be in upper case.
  return !VerseText::IsLetter(character) || deficiency.find(VerseText::Upper(character)) != std::string_view::npos;
}

}  // namespace Lexivo
