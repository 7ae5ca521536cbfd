/*
 * Follows one word through the cells it points at, by their isShow flags; the word can be answered
 * whole or cell by cell through hints.
 */
#include "modes/daily/daily_puzzle_word.h"

#include <algorithm>

namespace Lexivo {

Vec3 DailyPuzzleWord::centerPosition() {
  if (!centerPosition_) {
    centerPosition_ = Vec3(0);
    // Dividing inside the loop leaves zero for a word without cells.
    for (const auto& box : letterBoxes)
      *centerPosition_ += box->contentPosition() / static_cast<float>(letterBoxes.size());
  }
  return *centerPosition_;
}

void DailyPuzzleWord::Answer() {
  for (const auto& box : letterBoxes) {
    box->isShow = true;
    box->PlayShow();
  }
  answered = true;
}

// Only ever sets the flag. A crossing word may have shown the last cell here, which goes unnoticed
// until this call.
void DailyPuzzleWord::CheckAnswer() { answered |= !GetHintBox(); }

LetterBox* DailyPuzzleWord::GetHintBox() const {
  const auto hidden = std::ranges::find_if(letterBoxes, [](const auto& box) { return !box->isShow; });
  return hidden == letterBoxes.end() ? nullptr : hidden->get();
}

Vec3 DailyPuzzleWord::GetHintBoxPosition() const {
  const LetterBox* box = GetHintBox();
  return box ? box->contentPosition() : Vec3(0);
}

bool DailyPuzzleWord::ShowHint(Vec3 start, Vec3 end, float time, float delay) {
  LetterBox* box = GetHintBox();
  if (!box) return false;
  // Set before CheckAnswer, so that hinting the last hidden cell completes the word.
  box->isShow = true;
  box->PlayHint(start, end, time, delay);
  CheckAnswer();
  return true;
}

}  // namespace Lexivo
