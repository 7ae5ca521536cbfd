#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/common/source.h"
#include "content/words/lexicon.h"

namespace content {

// A wheel and the words that it asks for: a main level or a daily puzzle.
struct Puzzle {
  std::string letters;
  std::vector<std::string> words;
  std::string bonus;  // One of `words`, or empty.

  bool Asks(const std::string& word) const;
};

// In the sources a puzzle is {"letters": "ODG", "words": ["DOG", "GOD"]}, with an optional "bonus".
Puzzle ReadPuzzle(const Json& entry);

// The text of a source file: under `key`, a list of groups (chapters or sections), with one puzzle a line.
std::string FormatPuzzles(std::string_view key, const std::vector<std::vector<Puzzle>>& groups);

// Both ends count.
struct Range {
  int least;
  int most;

  bool Holds(std::ptrdiff_t value) const { return value >= least && value <= most; }
};

// The rules that all puzzles share. One checker sees all puzzles of a mode, in order to notice a repeated wheel.
class PuzzleChecker {
 public:
  PuzzleChecker(const Lexicon& lexicon, Range letters, Range words)
      : lexicon_(lexicon), letters_(letters), words_(words) {}

  // Throws SourceError for the first rule that is broken.
  void Check(const Puzzle& puzzle);

 private:
  void CheckWord(const Puzzle& puzzle, const std::string& text) const;

  const Lexicon& lexicon_;
  Range letters_;
  Range words_;
  std::set<std::string> wheels_;
};

}  // namespace content
