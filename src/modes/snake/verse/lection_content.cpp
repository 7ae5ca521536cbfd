/*
 * Lays a verse out as pooled one-letter items on a grid of fixed width. AddWord decides where a
 * word starts, AddChar creates the items, and colIndex_ and rowIndex_ follow the next free cell.
 * The grid is never told of a row break, so a row has to be filled with blanks before StartRow
 * moves the indices on. Restart loads the words, so it must run before words are added by index.
 */
#include "modes/snake/verse/lection_content.h"

#include "framework/text/parsing.h"
#include "framework/text/unicode.h"
#include "game/manager/game_manager.h"
#include "modes/snake/game_snake_level.h"

namespace Lexivo::Snake {
namespace {

using BaseFramework::Trim;
namespace Unicode = BaseFramework::Unicode;

constexpr int kLetterCapacity = 70;
constexpr int kLongestWord = 9;
constexpr float kLineClearDelay = 1;

}  // namespace

void LectionContent::WhenStarted() {
  SnakePoolManager::instance()->Fill(lectionItemPrefab, prepareItemCount, prepareItemCount);
}

void LectionContent::Restart() {
  lection_.clear();
  if (const SnakeLevelBean* level = GameManager::gameSnake->CurrentLevel()) {
    for (const std::string_view word : BaseFramework::Split(Trim(level->lection), " ")) lection_.emplace_back(word);
  }
  correctCount_ = 0;
  StopRoutines();  // The last run's clearing must not take this run's words.
  ClearItem();
}

float LectionContent::correctRate() const {
  return lection_.empty() ? 0 : static_cast<float>(correctCount_) / static_cast<float>(count());
}

// A node 960 wide with cells 40 wide gives 24.
int LectionContent::col() const { return static_cast<int>(gridLayout->node().size().x / gridLayout->cellSize().x); }

void LectionContent::AddWord(int index, bool isCorrect, bool doShow) {
  if (index < 0 || index >= count()) return;
  // Counted here only, so words added directly as text leave correctRate unchanged.
  if (isCorrect) ++correctCount_;
  AddWord(Unicode::ToUpper(Trim(lection_[index])), isCorrect, doShow);
}

void LectionContent::AddWord(std::string_view word, bool isCorrect, bool doShow) {
  const std::u16string letters = Unicode::ToUtf16(word);
  const int length = static_cast<int>(letters.size());
  // With 24 columns, a word of 6 letters at column 20 would reach 26, so four blanks fill the row
  // and the word opens the next.
  if (colIndex_ + length > col()) {
    while (colIndex_ < col()) AddBlank();
    StartRow();
  }
  for (const char16_t c : letters) AddChar(c, isCorrect, doShow);
  colIndex_ += length;
  // A word that ends exactly at the edge gets no separator, since the next word starts a new row
  // anyway.
  if (colIndex_ < col()) AddBlank();

  // With 24 columns this holds from column 16 of the second row on, when at most 8 cells are left.
  if (useLineClear && rowIndex_ == 1 && colIndex_ > col() - kLongestWord) return ShowThenClearItem(kLineClearDelay);
  if (colIndex_ == col()) StartRow();
}

void LectionContent::AddBlank() {
  AddChar(u' ', true, false);
  ++colIndex_;
}

void LectionContent::StartRow() {
  colIndex_ = 0;
  ++rowIndex_;
}

void LectionContent::AddChar(char16_t c, bool isCorrect, bool doShow) {
  LectionItem& item = SnakePoolManager::instance()->Create(lectionItemPrefab, kLetterCapacity);
  item.node().SetParent(&gridLayout->node());
  item.SetChar(c, isCorrect, doShow);
  itemList_.push_back(item);
}

void LectionContent::DoShow() {
  for (const auto& item : itemList_) item->Show();
}

void LectionContent::ClearItem() {
  colIndex_ = rowIndex_ = 0;
  for (const auto& item : itemList_) SnakePoolManager::instance()->Recycle(item, true);
  itemList_.clear();
}

void LectionContent::ShowThenClearItem(float delay) { Start(ShowThenClear(delay)); }

Routine LectionContent::ShowThenClear(float delay) {
  co_await Seconds(delay);
  DoShow();
  co_await Seconds(delay);
  ClearItem();
}

}  // namespace Lexivo::Snake
