#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/grid/letter_box.h"

namespace Lexivo {

// A word over cells that it does not own, so that words may cross.
class DailyPuzzleWord {
 public:
  // The mean of the cells' world positions, kept from its first use.
  Vec3 centerPosition();
  void Answer();
  // Marks the word answered when no cell is hidden.
  void CheckAnswer();
  // The first hidden cell: null, and a zero position, when there is none.
  LetterBox* GetHintBox() const;
  Vec3 GetHintBoxPosition() const;
  // False when no cell is hidden.
  bool ShowHint(Vec3 start, Vec3 end, float time, float delay);

  std::string word;
  bool isBonus = false;
  std::vector<Ref<LetterBox>> letterBoxes;
  bool answered = false;

 private:
  std::optional<Vec3> centerPosition_;
};

}  // namespace Lexivo
