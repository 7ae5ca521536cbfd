#pragma once

#include "game/wheel/letter_wheel.h"
#include "modes/daily/game_daily_puzzle_level.h"

namespace Lexivo {

// The daily puzzle's wheel: the main game's, without a tutorial, and with tiles that shrink as there are more.
class DailyPuzzleLetterContent : public LetterWheel {
 public:
  DailyPuzzleLetterContent() { sizeProportion = 0.24f; }

  // Builds the wheel; once per scene.
  void setLevelBean(const DailyPuzzleBean& level);
  void InitLetterContent();
  void DestroyBlocks() { ShrinkTiles(); }

  float sizeProportionDecrease = 0.01f;  // For each letter beyond four.

 private:
  bool IsLevelComplete() const override;
  bool CheckWord(const std::string& word) override;

  const DailyPuzzleBean* levelItem_ = nullptr;
};

}  // namespace Lexivo
