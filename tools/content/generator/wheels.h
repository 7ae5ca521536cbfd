#pragma once

#include <string>
#include <vector>

#include "content/common/random.h"
#include "content/words/puzzle.h"

namespace content {

// A set of letters that a puzzle could be made of.
struct Wheel {
  std::string key;                 // See WheelKey.
  const Word* headword;            // Uses every letter. Of several, a favorite, or the commonest in the Bible.
  std::vector<const Word*> words;  // All that it spells, shorter first.
};

// Every wheel that has an askable headword, by key.
std::vector<Wheel> AllWheels(const Lexicon& lexicon);

// A puzzle that asks for `words`, with its letters in an order that spells nothing.
Puzzle MakePuzzle(const Wheel& wheel, const std::vector<const Word*>& words, const Lexicon& lexicon, Random& random);

}  // namespace content
