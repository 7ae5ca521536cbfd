#pragma once

#include <bitset>
#include <string_view>
#include <vector>

#include "content/common/inputs.h"
#include "content/common/source.h"
#include "content/words/puzzle.h"

namespace content {

// Bit 0 is A.
using LetterSet = std::bitset<26>;

// The letters of a text, whatever their case.
LetterSet LettersOf(std::string_view text);

// How the levels of a chapter, won in order, uncover its verse.
struct Reveal {
  Reveal(std::string_view verse, const std::vector<Puzzle>& levels);

  // Whether the verse comes out at a good pace: in half of the levels or more, and not before the last.
  bool IsPaced() const { return last_uncovers && 2 * uncovering_levels >= levels; }

  LetterSet hidden;  // The letters that no level has.
  int levels = 0;
  int uncovering_levels = 0;
  bool last_uncovers = false;
};

// The verse table, from verses.json and levels.json. Letters that none of a chapter's levels has are given away from
// the start, so every verse can be completed.
Json BuildVerses(const Inputs& inputs);

}  // namespace content
