/*
 * Goes over a finished course twice: CheckWordRows checks the spelling, spacing and gaps of the
 * word rows, then CheckCleanWay follows all the lanes that a snake could be in, line by line. Both
 * look at rows through AsShown, so that two words fill all four lanes.
 */
#include <algorithm>
#include <bitset>

#include "content/common/source.h"
#include "content/snake/course.h"

namespace content {
namespace {

using Lanes = std::bitset<kLanes>;

bool IsRightWord(const std::string& cell) { return cell.starts_with('<'); }
// The cells for a block and for food have exactly two characters, so anything longer holds a word.
bool IsWord(const std::string& cell) { return cell.size() > 2; }
bool IsWordRow(const CourseLine& line) { return std::ranges::any_of(line, IsRightWord); }

// The line as the game shows it: a word row of exactly two words gives each of them two lanes.
CourseLine AsShown(const CourseLine& line) {
  std::vector<std::string> words;
  std::ranges::copy_if(line, std::back_inserter(words), IsWord);
  if (!IsWordRow(line) || words.size() != 2) return line;
  return {words[0], words[0], words[1], words[1]};
}

void CheckWordRows(const Course& course, const std::vector<std::string>& words) {
  std::vector<std::string> spelled;
  int distance = kLeastWordRowDistance;
  for (const CourseLine& line : course) {
    ++distance;
    if (!IsWordRow(line)) continue;
    const std::string& right = *std::ranges::find_if(line, IsRightWord);
    Require(distance >= kLeastWordRowDistance, "the row of {} follows the last too closely", right);
    Require(std::ranges::count(AsShown(line), "") == 0, "the row of {} has a gap", right);
    spelled.push_back(right.substr(1, right.size() - 2));
    distance = 0;
  }
  Require(spelled == words, "the word rows do not spell the verse");
}

void CheckCleanWay(const Course& course) {
  Lanes reached = Lanes().set();
  bool fed = false;
  for (const CourseLine& line : course) {
    const CourseLine shown = AsShown(line);
    Lanes open;
    Lanes food;
    for (int lane = 0; lane < kLanes; ++lane) {
      // Blocks and wrong words both begin with this bracket; empty cells, food and right words are
      // open.
      open[lane] = !shown[lane].starts_with('[');
      food[lane] = shown[lane] == kFoodCell;
    }
    // The snake enters a line straight on, and may then slide one lane along it.
    reached &= open;
    // Both shifts use the old set, so a snake moves one lane at most: from lane 1 with lanes 1 to
    // 3 open, it reaches 1 and 2, but not 3.
    reached = (reached | reached << 1 | reached >> 1) & open;
    Require(reached.any(), "there is no clean way through");
    fed = fed || (reached & food).any();
  }
  Require(fed, "there is no food within reach");
}

}  // namespace

void CheckCourse(const Course& course, const std::vector<std::string>& words) {
  CheckWordRows(course, words);
  CheckCleanWay(course);
}

}  // namespace content
