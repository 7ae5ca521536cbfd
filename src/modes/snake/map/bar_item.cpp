/*
 * Lays out a word row and judges the snake's contact with it. Show picks lane blocks or half-field
 * blocks and remembers where the correct word stands; CheckTrigger then hands the head to the
 * visible blocks, and the first contact settles the verse's word for good. Later contacts still
 * reach the snake but leave the verse alone.
 */
#include "modes/snake/map/bar_item.h"

#include "modes/snake/map/book_item.h"
#include "modes/snake/map/snake_game_map.h"
#include "modes/snake/screen_adapt.h"
#include "modes/snake/snake_controller.h"
#include "modes/snake/verse/lection_content.h"

namespace Lexivo::Snake {

void BarItem::Show(CourseLine line) {
  const ScreenAdapt& field = *Controller().screenAdapt;
  // Must come before isLongBlock_ changes, since blocksInUse() picks its list by that flag;
  // otherwise blocks of the row's last layout could stay visible.
  for (const auto& block : blocksInUse()) block->node().setActive(false);
  correctIndex_.reset();
  isLongBlock_ = UsesWideBlocks(line);
  isFirstTrigger_ = true;
  setLocalPosition({0, field.top()});

  size_t half = 0;
  for (size_t lane = 0; lane < line.size(); ++lane) {
    const std::string& cell = line[lane];
    if (!isLongBlock_) {
      if (IsCorrectCell(cell) || IsBlockCell(cell)) ShowBlock(lane, field.blockPosX().at(lane), cell);
    } else if (HasWord(cell)) {
      // Wide blocks fill by the order of the words, not by lane: {"<sun>", "", "", "[sea]"} puts
      // sun in half 0 and sea in half 1.
      ShowBlock(half, field.blockPosX2()[half], cell);
      ++half;
    }
  }
}

void BarItem::ShowBlock(size_t index, float x, std::string_view cell) {
  BlockItem& block = *blocksInUse().at(index);
  if (IsCorrectCell(cell)) correctIndex_ = index;
  block.SetWord(WordOf(cell), IsCorrectCell(cell));
  block.setLocalPosition({x, 0});
  block.node().setActive(true);
}

std::optional<MapItemType> BarItem::CheckTrigger(Vec2 headPos, float headRadius) {
  const auto& row = blocksInUse();
  for (size_t i = 0; i < row.size(); ++i) {
    if (!row[i]->node().active() || YieldsToTheRight(i, headPos, headRadius)) continue;
    const auto touched = row[i]->CheckTrigger(headPos, headRadius);
    if (!touched) continue;
    const bool isCorrect = touched == MapItemType::CorrectAns;
    if (!isCorrect && correctIndex_) row[*correctIndex_]->Flash();
    if (std::exchange(isFirstTrigger_, false)) ShowVerseWord(isCorrect);
    return touched;
  }
  return std::nullopt;
}

// Aiming between two blocks is a miss on either side. The left neighbour is asked first anyway.
bool BarItem::YieldsToTheRight(size_t index, Vec2 headPos, float headRadius) const {
  const auto& row = blocksInUse();
  if (!isFirstTrigger_ || index != correctIndex_ || index + 1 == row.size()) return false;
  const BlockItem& neighbour = *row[index + 1];
  // IsTriggerHead only probes; CheckTrigger here would count a contact and wear the neighbour.
  return neighbour.node().active() && neighbour.IsTriggerHead(headPos, headRadius);
}

void BarItem::ShowVerseWord(bool isCorrect) {
  SnakeController& controller = Controller();
  if (isCorrect) controller.setNumCorrectAns(controller.numCorrectAns() + 1);
  controller.lectionContent->AddWord(wordIndex, isCorrect, true);
  controller.map->bookItem()->lectionContent->AddWord(wordIndex, isCorrect, false);
}

}  // namespace Lexivo::Snake
