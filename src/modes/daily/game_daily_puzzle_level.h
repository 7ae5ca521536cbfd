#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Lexivo {

struct DailyPuzzleBean {
  int index = 0;
  std::string letters;
  std::vector<std::string> words;  // All of them must be found.
};

// Eight levels.
struct DailyPuzzleSectionBean {
  int index = 0;
  std::vector<DailyPuzzleBean> levels;
};

struct DailyPuzzleSections {
  std::vector<DailyPuzzleSectionBean> sections;
};

// The daily puzzles. Without data every one counts as passed.
class GameDailyPuzzleLevel {
 public:
  // None when the text does not decode. Touches nothing shared, so any thread may call it.
  static std::optional<DailyPuzzleSections> Decode(const std::string& text);
  // From the stored text; the other from its record, which is none when the text did not decode.
  void InitDailyPuzzle();
  void InitDailyPuzzle(std::optional<DailyPuzzleSections> record);
  // Null when the stored position names no level.
  const DailyPuzzleBean* CurrentLevel() const;
  bool IsAllLevelPass() const { return !CurrentLevel(); }
  // The levels of a section, or with -1 the sections.
  int GetCount(int sectionIndex = -1) const;

 private:
  std::vector<DailyPuzzleSectionBean> sections_;
};

}  // namespace Lexivo
