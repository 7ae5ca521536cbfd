#pragma once

#include <deque>

#include "content/generator/difficulty.h"
#include "content/generator/wheels.h"
#include "content/words/verses.h"

namespace content {

// Makes the main levels chapter by chapter. A chapter depends only on those before it, so adding a verse at the end
// leaves all existing levels as they are. It may pass over a good wheel, but never emits a chapter that breaks a rule.
class LevelGenerator {
 public:
  // `wheels` are those that it may use.
  LevelGenerator(const std::vector<Wheel>& wheels, const Lexicon& lexicon, Random& random);

  // The levels of the next chapter, chosen to uncover `verse` little by little.
  std::vector<Puzzle> NextChapter(const std::string& verse);

 private:
  struct Candidate {
    const Wheel* wheel;
    LetterSet letters;
    std::vector<const Word*> choices;  // The words that its grid may have beside the headword.
  };

  // What a level has to do for the verse.
  struct Wish {
    LetterSet hidden;
    LetterSet finale;  // The one letter that is kept for the chapter's last level.
    bool is_last;
  };

  std::vector<Puzzle> TryChapter(const std::string& verse);
  const Candidate* ChooseWheel(Difficulty difficulty, const Wish& wish, const std::vector<Puzzle>& chapter);
  int RateWheel(const Candidate& candidate, Difficulty difficulty, const Wish& wish);
  std::vector<const Word*> ChooseGrid(const Candidate& candidate, int count);
  void AddBonusWord(Puzzle& level);
  void Remember(const Puzzle& level);
  bool IsRecent(const Word* word) const;

  const Lexicon& lexicon_;
  Random& random_;
  std::vector<Candidate> candidates_;
  std::deque<std::string> recent_words_;
  int chapter_ = 0;
  int levels_to_bonus_ = 2;
};

}  // namespace content
