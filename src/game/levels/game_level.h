#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JsonReader;
}

namespace Lexivo {

// One main level, as the level file has it.
struct LevelBean {
  int levelIndex = 0;  // Over all chapters, from 0.
  std::string levelName;
  std::string letters;
  std::vector<std::string> bonus;    // Grid words that pay coins.
  std::vector<std::string> answers;  // The other grid words.
  std::vector<std::string> extras;   // Accepted, but not in the grid.

  // Every grid word: the shorter first, then by the alphabet.
  const std::vector<std::string>& answerList() const;
  bool HasBonus() const { return !bonus.empty(); }
  bool WordIsBonus(std::string_view word) const;

  mutable std::vector<std::string> _answerList;
};
void ReadFields(const engine::JsonReader& json, LevelBean& level);

// A chapter.
struct SectionBean {
  std::vector<LevelBean> sections;
};

struct LevelInfoBean {
  std::vector<SectionBean> levelInfos;
};

// Passed, the frontier, or beyond it.
enum class StatusType { UNLOCK, CURRENT, LOCK };

// The catalogue of the main levels. What it hands out lives until the game quits.
class GameLevel {
 public:
  // None when the text does not decode. Touches nothing shared, so any thread may call it.
  static std::optional<LevelInfoBean> Decode(const std::string& text);
  // From the stored text; the other from its record, which is none when the text did not decode.
  void InitLevels();
  void InitLevels(std::optional<LevelInfoBean> levels);
  // True once loading has run, whatever came of it.
  bool finishInited() const { return finishInited_; }

  // Both give null where there is no level.
  const LevelBean* CurrentLevel() const;
  const LevelBean* GetLevel(int sectionIndex, int levelIndex) const;
  // The levels of a chapter, or with -1 the chapters.
  int GetCount(int section = -1) const;
  // Whether the frontier (-1, -1), a chapter (section, -1) or a level lies beyond the catalogue. In the last chapter a
  // level counts as beyond only when its index is greater than the count.
  bool IsAllLevelPass(int section = -1, int level = -1) const;
  std::string CurLevelName() const;
  // Of a level, or with level -1 of a chapter.
  StatusType GetStatusType(int section, int level = -1) const;

 private:
  bool finishInited_ = false;
  std::optional<LevelInfoBean> levelInfos_;
};

}  // namespace Lexivo
