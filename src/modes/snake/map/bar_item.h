#pragma once

#include <vector>

#include "modes/snake/map/block_item.h"
#include "modes/snake/map/course_cell.h"

namespace Lexivo::Snake {

// A word row. The block that the snake touches first decides whether the verse's word is caught or missed.
class BarItem : public MapItem {
 public:
  // Shows a line of at most a cell for each lane at the top of the field.
  void Show(CourseLine line);
  std::optional<MapItemType> CheckTrigger(Vec2 headPos, float headRadius) override;

  std::vector<Ref<BlockItem>> blocks;      // One for each lane.
  std::vector<Ref<BlockItem>> longBlocks;  // The left and the right half.
  int wordIndex = 0;                       // The word of the verse that this row stands for.

 private:
  const std::vector<Ref<BlockItem>>& blocksInUse() const { return isLongBlock_ ? longBlocks : blocks; }
  void ShowBlock(size_t index, float x, std::string_view cell);
  bool YieldsToTheRight(size_t index, Vec2 headPos, float headRadius) const;
  void ShowVerseWord(bool isCorrect);

  std::optional<size_t> correctIndex_;
  bool isLongBlock_ = false;
  bool isFirstTrigger_ = true;
};

}  // namespace Lexivo::Snake
