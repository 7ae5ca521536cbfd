/*
 * Gives the level's letters to the wheel, and answers the wheel's questions from the daily
 * controller and its board.
 */
#include "modes/daily/daily_puzzle_letter_content.h"

#include "modes/daily/daily_puzzle_controller.h"
#include "modes/daily/daily_puzzle_word_content.h"

namespace Lexivo {

void DailyPuzzleLetterContent::setLevelBean(const DailyPuzzleBean& level) {
  levelItem_ = &level;
  InitLetterContent();
}

void DailyPuzzleLetterContent::InitLetterContent() {
  // Six letters give 0.24 - 0.01 * 2 = 0.22. The step is taken off the current value, so a second
  // call would shrink the tiles again.
  sizeProportion -= sizeProportionDecrease * static_cast<float>(std::ssize(levelItem_->letters) - 4);
  BuildTiles(levelItem_->letters);
}

bool DailyPuzzleLetterContent::IsLevelComplete() const { return DailyPuzzleController::GetInstance()->isGameComplete; }

bool DailyPuzzleLetterContent::CheckWord(const std::string& word) {
  return DailyPuzzleController::GetInstance()->wordContent->CheckAnswer(word);
}

}  // namespace Lexivo
