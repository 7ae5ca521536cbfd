#pragma once

namespace content {

struct Difficulty {
  int letters;
  int words;
};

// The size of a main level. Chapters and levels count from 0.
Difficulty DifficultyOf(int chapter, int level);

}  // namespace content
