/*
 * Holds the catalogue of chapters and levels and answers where the player stands in it. Decode
 * turns the stored text into a record, InitLevels keeps it, and the lookups combine it with the
 * indices in playerData. Without a record GetCount gives 0, GetLevel null and IsAllLevelPass true.
 */
#include "game/levels/game_level.h"

#include <algorithm>
#include <chrono>

#include "framework/text/string_length_comparer.h"
#include "game/levels/content_file.h"
#include "game/loading/game_asset.h"
#include "game/managers.h"

namespace Lexivo {

void ReadFields(const JsonReader& json, LevelBean& level) {
  json.Read("levelIndex", level.levelIndex);
  json.Read("levelName", level.levelName);
  json.Read("letters", level.letters);
  json.Read("bonus", level.bonus);
  json.Read("answers", level.answers);
  json.Read("extras", level.extras);
}
void ReadFields(const JsonReader& json, SectionBean& section) { json.Read("sections", section.sections); }
void ReadFields(const JsonReader& json, LevelInfoBean& root) { json.Read("levelInfos", root.levelInfos); }

// Built on the first call and then kept, so bonus and answers must not change afterwards. Bonus
// TEA with answers EAT and AT gives AT, EAT, TEA.
const std::vector<std::string>& LevelBean::answerList() const {
  if (_answerList.empty()) {
    _answerList = bonus;
    _answerList.insert(_answerList.end(), answers.begin(), answers.end());
    std::sort(_answerList.begin(), _answerList.end(), StringLengthComparer());
  }
  return _answerList;
}

bool LevelBean::WordIsBonus(std::string_view word) const { return std::ranges::count(bonus, word) > 0; }

std::optional<LevelInfoBean> GameLevel::Decode(const std::string& text) {
  // Loading decodes on another thread, which must not read the frame's clock, so this times itself.
  const auto start = std::chrono::steady_clock::now();
  auto levels = DecodeContent<LevelInfoBean>(text);
  Console::Info("GameLevel load level use time = {}",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return levels;
}

void GameLevel::InitLevels() { InitLevels(Decode(GameManager::gameAsset->levelAsset)); }

void GameLevel::InitLevels(std::optional<LevelInfoBean> levels) {
  levelInfos_ = std::move(levels);
  if (!levelInfos_) Console::Error("LevelInfoBean Init failed: levelAsset json to object is null");
  finishInited_ = true;
}

const LevelBean* GameLevel::CurrentLevel() const {
  return GetLevel(GameManager::playerData->currentSectionIndex, GameManager::playerData->currentLevelIndex);
}

// The pointer leads into levelInfos_, so it holds only as long as InitLevels does not run again. A
// negative section is turned away first because GetCount(-1) counts chapters; a missing record or
// chapter counts 0 levels and so fails the last test.
const LevelBean* GameLevel::GetLevel(int sectionIndex, int levelIndex) const {
  if (sectionIndex < 0 || levelIndex < 0 || levelIndex >= GetCount(sectionIndex)) return nullptr;
  return &levelInfos_->levelInfos[sectionIndex].sections[levelIndex];
}

int GameLevel::GetCount(int section) const {
  if (!levelInfos_) return 0;
  const auto& chapters = levelInfos_->levelInfos;
  if (section == -1) return static_cast<int>(chapters.size());
  return section >= 0 && section < std::ssize(chapters) ? static_cast<int>(chapters[section].sections.size()) : 0;
}

// With 3 chapters and 20 levels in the last, a frontier in chapter index 2 is beyond the catalogue
// at level index 20 but not at 19. In an earlier chapter the answer is false, and from chapter
// index 3 up it is true.
bool GameLevel::IsAllLevelPass(int section, int level) const {
  const PlayerData& player = *GameManager::playerData;
  const int chapter = section == -1 ? player.unlockSectionIndex() : section;
  if (!levelInfos_ || chapter >= GetCount()) return true;
  if (chapter != GetCount() - 1) return false;
  return section == -1 ? player.unlockLevelIndex() >= GetCount(chapter) : GetCount(chapter) < level;
}

std::string GameLevel::CurLevelName() const {
  const LevelBean* level = CurrentLevel();
  return level ? level->levelName : "0-0";
}

StatusType GameLevel::GetStatusType(int section, int level) const {
  const PlayerData& player = *GameManager::playerData;
  // Pairs compare by chapter, then level: with the frontier at (2, 5), (1, 9) is UNLOCK and (2, 6)
  // LOCK. IsLast must be asked first, as (2, -1) also sorts before (2, 5).
  if (player.IsLast(section, level)) return StatusType::CURRENT;
  const bool before = std::pair(section, level) < std::pair(player.unlockSectionIndex(), player.unlockLevelIndex());
  return before ? StatusType::UNLOCK : StatusType::LOCK;
}

}  // namespace Lexivo
