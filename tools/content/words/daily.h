#pragma once

#include "content/common/inputs.h"
#include "content/common/source.h"
#include "content/words/puzzle.h"

namespace content {

// A year of puzzles. The player's saved position has three bits for the level, so a section has exactly eight.
inline constexpr int kDailySections = 46;
inline constexpr int kDailySectionLevels = 8;
inline constexpr Range kDailyLetters = {5, kLargestWheel};
inline constexpr Range kDailyWords = {6, 14};

// The daily puzzles, from daily.json.
Json BuildDaily(const Inputs& inputs);

}  // namespace content
