#pragma once

#include <string>
#include <vector>

#include "engine/ui/layout.h"
#include "modes/snake/verse/lection_item.h"

namespace Lexivo::Snake {

// A grid of letters that takes the verse word by word, and never breaks a word across rows.
class LectionContent : public Component {
 public:
  // Takes the current level's verse, and clears the panel.
  void Restart();
  // A word of the verse, in upper case. An index outside the verse is ignored.
  void AddWord(int index, bool isCorrect, bool doShow);
  void AddWord(std::string_view word, bool isCorrect, bool doShow);
  void AddChar(char16_t c, bool isCorrect, bool doShow);
  // Reveals every letter.
  void DoShow();
  void ClearItem();
  void Clear() { ClearItem(); }
  // Reveals every letter after `delay` seconds, and clears the panel after as many again.
  void ShowThenClearItem(float delay);

  // The words of the verse, and how many of them were added as correct.
  int count() const { return static_cast<int>(lection_.size()); }
  int correctCount() const { return correctCount_; }
  float correctRate() const;
  // Letters in a row.
  int col() const;
  const std::vector<Ref<LectionItem>>& itemList() const { return itemList_; }

  Template<LectionItem> lectionItemPrefab;
  bool useLineClear = false;  // Starts over when its second row is nearly full.
  int prepareItemCount = 0;
  Ref<GridLayout> gridLayout;

 private:
  void WhenStarted() override;
  void AddBlank();
  void StartRow();
  Routine ShowThenClear(float delay);

  std::vector<Ref<LectionItem>> itemList_;
  int colIndex_ = 0, rowIndex_ = 0;
  std::vector<std::string> lection_;
  int correctCount_ = 0;
};

}  // namespace Lexivo::Snake
