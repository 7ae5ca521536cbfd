/*
 * Reads the snake game's course from JSON and finds the level at the player's stored position. The
 * ReadFields overloads nest: the root reads its levels, a level its lines, and a line its cells.
 */
#include "modes/snake/game_snake_level.h"

#include "game/levels/content_file.h"
#include "game/loading/game_asset.h"
#include "game/managers.h"
#include "modes/common/side_mode.h"

namespace Lexivo::Snake {

void ReadFields(const JsonReader& json, SnakeLevelLineBean& row) { json.Read("line", row.line); }

void ReadFields(const JsonReader& json, SnakeLevelBean& level) {
  json.Read("index", level.index);
  json.Read("genesis", level.genesis);
  json.Read("lection", level.lection);
  json.Read("wordCount", level.wordCount);
  json.Read("lines", level.lines);
}

void ReadFields(const JsonReader& json, SnakeLevels& root) { json.Read("levelBeans", root.levelBeans); }

std::optional<SnakeLevels> GameSnakeLevel::Decode(const std::string& text) { return DecodeContent<SnakeLevels>(text); }

void GameSnakeLevel::InitSnake() { InitSnake(Decode(GameManager::gameAsset->snakeAsset)); }

// A missing record is logged and levelInfos stays as it was, so a failed first load leaves an
// empty list.
void GameSnakeLevel::InitSnake(std::optional<SnakeLevels> record) {
  if (!record) return Console::Error("SnakeLevelBean Init Failed: snakeAsset json to object is null");
  levelInfos = std::move(record->levelBeans);
}

const SnakeLevelBean* GameSnakeLevel::CurrentLevel() const {
  return LevelAt(levelInfos, GameManager::playerData->currentSnakeIndex());
}

}  // namespace Lexivo::Snake
