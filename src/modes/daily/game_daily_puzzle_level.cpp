/*
 * Reads the daily puzzles from JSON into sections of levels and finds the one at the player's
 * stored position. Decoding is kept apart from InitDailyPuzzle, which takes over the finished
 * record, so the two can run at different times.
 */
#include "modes/daily/game_daily_puzzle_level.h"

#include "game/levels/content_file.h"
#include "game/loading/game_asset.h"
#include "game/managers.h"

namespace Lexivo {

void ReadFields(const JsonReader& json, DailyPuzzleBean& level) {
  json.Read("index", level.index);
  json.Read("letters", level.letters);
  json.Read("words", level.words);
}

void ReadFields(const JsonReader& json, DailyPuzzleSectionBean& section) {
  json.Read("index", section.index);
  json.Read("levels", section.levels);
}

void ReadFields(const JsonReader& json, DailyPuzzleSections& root) { json.Read("sections", root.sections); }

std::optional<DailyPuzzleSections> GameDailyPuzzleLevel::Decode(const std::string& text) {
  return DecodeContent<DailyPuzzleSections>(text);
}

void GameDailyPuzzleLevel::InitDailyPuzzle() { InitDailyPuzzle(Decode(GameManager::gameAsset->dailyAsset)); }

void GameDailyPuzzleLevel::InitDailyPuzzle(std::optional<DailyPuzzleSections> record) {
  // Returns before touching sections_, so a failed decode leaves the earlier puzzles, or none, in
  // place.
  if (!record) return Console::Error("CrossyLevelBean Init Failed: crossyAsset json to object is null");
  sections_ = std::move(record->sections);
}

const DailyPuzzleBean* GameDailyPuzzleLevel::CurrentLevel() const {
  const int section = GameManager::playerData->curDailySectionIndex();
  const int level = GameManager::playerData->curDailyLevelIndex();
  // The section is tested first because GetCount reads -1 as a request for the number of sections.
  // With three sections, a stored -1 and level 0 would otherwise pass as 0 < 3 and index before
  // the start.
  return section >= 0 && level < GetCount(section) ? &sections_[section].levels[level] : nullptr;
}

int GameDailyPuzzleLevel::GetCount(int sectionIndex) const {
  if (sectionIndex == -1) return static_cast<int>(sections_.size());
  const bool exists = sectionIndex >= 0 && sectionIndex < std::ssize(sections_);
  return exists ? static_cast<int>(sections_[sectionIndex].levels.size()) : 0;
}

}  // namespace Lexivo
