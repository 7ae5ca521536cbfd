#include <algorithm>

#include "content/snake/course.h"

namespace content {
namespace {

// A setting that moves evenly from the first level to the hardest, and stays there.
struct Ramp {
  static constexpr int kHardestLevel = 59;
  int first;
  int hardest;

  int At(int level) const { return first + (hardest - first) * std::min(level, kHardestLevel) / kHardestLevel; }
};

constexpr Ramp kBlockPercent{12, 80};  // Of the cells beside the clean way.
constexpr Ramp kNarrowRowPercent{20, 70};
constexpr Ramp kFourWordsPercent{0, 60};  // Of the narrow rows; the others have three words and a plain block.
constexpr Ramp kExtraLinePercent{100, 20};
constexpr Ramp kWordsPerFood{1, 3};
constexpr int kFreeLines = kLeastWordRowDistance;  // Before each word row.
constexpr int kFirstLane = 1;

// Draws the clean way first and puts blocks only beside it, so that no course is impossible.
class CourseBuilder {
 public:
  CourseBuilder(int level, Random& random) : level_(level), random_(random) {}

  void AddWord(const WordChoice& word, int index) {
    const int target = random_.Below(kLanes);
    AddApproach(target, index % kWordsPerFood.At(level_) == 0);
    // Every level opens with one row of each kind.
    const bool narrow = index < 2 ? index == 1 : Chance(kNarrowRowPercent);
    course_.push_back(narrow && word.wrong.size() > 1 ? NarrowRow(word, target) : WideRow(word, target));
  }

  const Course& course() const { return course_; }

 private:
  bool Chance(const Ramp& percent) { return random_.Below(100) < percent.At(level_); }

  // The first and the last line stay empty: room to leave one word row, and to read the next.
  void AddApproach(int target, bool with_food) {
    const int winding_lines = kFreeLines - 2 + (Chance(kExtraLinePercent) ? 1 : 0);
    const int food_line = with_food ? random_.Below(winding_lines) : -1;
    course_.emplace_back();
    for (int line = 0; line < winding_lines; ++line) {
      const int from = lane_;
      lane_ = NextLane(target, winding_lines - line - 1);
      course_.push_back(BlocksBeside(from, lane_));
      if (line == food_line) course_.back()[lane_] = kFoodCell;
    }
    course_.emplace_back();
  }

  // Any neighbouring lane from which the target can still be reached.
  int NextLane(int target, int moves_left) {
    std::vector<int> lanes;
    for (int lane = std::max(lane_ - 1, 0); lane <= std::min(lane_ + 1, kLanes - 1); ++lane) {
      if (std::abs(target - lane) <= moves_left) lanes.push_back(lane);
    }
    return lanes[random_.Below(static_cast<int>(lanes.size()))];
  }

  CourseLine BlocksBeside(int from, int to) {
    CourseLine line;
    for (int lane = 0; lane < kLanes; ++lane) {
      if (lane != from && lane != to && Chance(kBlockPercent)) line[lane] = kBlockCell;
    }
    return line;
  }

  static CourseLine WideRow(const WordChoice& word, int target) {
    const bool left = target < kLanes / 2;
    CourseLine line;
    line[left ? 0 : kLanes / 2] = "<" + word.right + ">";
    line[left ? kLanes / 2 : 0] = "[" + word.wrong.front() + "]";
    return line;
  }

  CourseLine NarrowRow(const WordChoice& word, int target) {
    const size_t wrong_count = std::min<size_t>(word.wrong.size(), Chance(kFourWordsPercent) ? 3 : 2);
    CourseLine line;
    line.fill(kBlockCell);
    for (size_t i = 0; i < wrong_count; ++i) line[i] = "[" + word.wrong[i] + "]";
    line.back() = "<" + word.right + ">";
    random_.Shuffle(line);
    std::swap(line[target], *std::ranges::find(line, "<" + word.right + ">"));
    return line;
  }

  int level_;
  Random& random_;
  int lane_ = kFirstLane;
  Course course_;
};

}  // namespace

Course LayOutCourse(const std::vector<WordChoice>& words, int level, Random& random) {
  CourseBuilder builder(level, random);
  int index = 0;
  for (const WordChoice& word : words) builder.AddWord(word, index++);
  return builder.course();
}

}  // namespace content
