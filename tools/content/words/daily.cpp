/*
 * Builds the daily puzzles, section by section. One lexicon and one checker serve all sections, so
 * a wheel may not come back anywhere in the file. A puzzle passes the shared rules first and then
 * those of the daily mode, which allow no bonus word and no everyday word left out.
 */
#include "content/words/daily.h"

namespace content {
namespace {

// The daily puzzle has no extra words: whatever is not on the board is called wrong.
void CheckNothingIsMissing(const Puzzle& puzzle, const Lexicon& lexicon) {
  for (const Word* word : lexicon.SpelledBy(puzzle.letters)) {
    // An everyday word that is not askable fails here as well: PuzzleChecker refuses it as an
    // answer, so a wheel that spells one cannot be used.
    Require(!word->everyday || puzzle.Asks(word->text), "the everyday word {} is not on the board", word->text);
  }
}

Json BuildSection(const Json& levels, const Lexicon& lexicon, PuzzleChecker& checker) {
  Require(std::ssize(levels) == kDailySectionLevels, "there are {} levels instead of {}", levels.size(),
          kDailySectionLevels);
  Json records = Json::array();
  ForEachEntry(levels, "level", [&](const Json& entry, int index) {
    const Puzzle puzzle = ReadPuzzle(entry);
    checker.Check(puzzle);
    Require(puzzle.bonus.empty(), "a daily puzzle has no bonus word");
    CheckNothingIsMissing(puzzle, lexicon);
    records.push_back({{"index", index}, {"letters", puzzle.letters}, {"words", puzzle.words}});
  });
  return records;
}

}  // namespace

Json BuildDaily(const Inputs& inputs) {
  const Lexicon lexicon(inputs);
  PuzzleChecker checker(lexicon, kDailyLetters, kDailyWords);
  Json sections = Json::array();
  WithSource(inputs.sources / "daily.json", [&](const Json& source) {
    ForEachEntry(source.at("sections"), "section", [&](const Json& section, int index) {
      sections.push_back({{"index", index}, {"levels", BuildSection(section.at("levels"), lexicon, checker)}});
    });
    // Only a floor: 46 sections of 8 levels make 368 puzzles.
    Require(std::ssize(sections) >= kDailySections, "there are {} sections instead of {} or more", sections.size(),
            kDailySections);
  });
  return {{"sections", sections}};
}

}  // namespace content
