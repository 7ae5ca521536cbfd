#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Lexivo::Snake {

// One row of the course: a cell for each lane, from the left. See map/course_cell.h for what a cell may hold.
struct SnakeLevelLineBean {
  std::vector<std::string> line;
};

struct SnakeLevelBean {
  int index = 0;
  std::string genesis;  // The verse's reference.
  std::string lection;  // The verse.
  int wordCount = 0;
  std::vector<SnakeLevelLineBean> lines;  // In the order in which they come down.
};

struct SnakeLevels {
  std::vector<SnakeLevelBean> levelBeans;
};

// The snake game's levels. Without data every level counts as passed.
class GameSnakeLevel {
 public:
  // None when the text does not decode. Touches nothing shared, so any thread may call it.
  static std::optional<SnakeLevels> Decode(const std::string& text);
  // From the stored text; the other from its record, which is none when the text did not decode.
  void InitSnake();
  void InitSnake(std::optional<SnakeLevels> record);
  int GetCount() const { return static_cast<int>(levelInfos.size()); }
  // Also true of a stored position that names no level.
  bool IsAllLevelPass() const { return !CurrentLevel(); }
  // Null when every level is passed.
  const SnakeLevelBean* CurrentLevel() const;

  std::vector<SnakeLevelBean> levelInfos;
};

}  // namespace Lexivo::Snake
