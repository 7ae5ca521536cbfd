/*
 * Groups the word list by letters and turns chosen groups into puzzles. AllWheels gives one wheel
 * for each key that an askable word has, with the word of the greatest Merit as its headword.
 * MakePuzzle then scrambles the key for show and sorts the words it was given.
 */
#include "content/generator/wheels.h"

#include <algorithm>
#include <tuple>

namespace content {
namespace {

// Tuples compare from the left, so a favorite beats any number of mentions in the Bible.
auto Merit(const Word& word) { return std::tuple(word.favorite, !word.plural, word.bible_count); }

bool ShowsBannedWord(const std::string& letters, const Lexicon& lexicon) {
  for (size_t start = 0; start < letters.size(); ++start) {
    for (size_t length = kShortestWord; start + length <= letters.size(); ++length) {
      if (lexicon.IsBanned(letters.substr(start, length))) return true;
    }
  }
  return false;
}

// The verse dialog shows the tiles in a row in this order, so it must not be rude by chance either.
std::string Scramble(std::string letters, const Lexicon& lexicon, Random& random) {
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    random.Shuffle(letters);
    if (!lexicon.Find(letters) && !ShowsBannedWord(letters, lexicon)) return letters;
  }
  Fail("every order of {} spells something", letters);
}

}  // namespace

std::vector<Wheel> AllWheels(const Lexicon& lexicon) {
  std::map<std::string, const Word*> headwords;
  for (const auto& [text, word] : lexicon.words()) {
    if (!word.askable) continue;
    // A new key starts with a null pointer, so its first askable word is taken without a
    // comparison; on equal merit the earlier word stays.
    const Word*& best = headwords[WheelKey(text)];
    if (!best || Merit(word) > Merit(*best)) best = &word;
  }
  std::vector<Wheel> wheels;
  for (const auto& [key, headword] : headwords) wheels.push_back({key, headword, lexicon.SpelledBy(key)});
  return wheels;
}

Puzzle MakePuzzle(const Wheel& wheel, const std::vector<const Word*>& words, const Lexicon& lexicon, Random& random) {
  Puzzle puzzle{.letters = Scramble(wheel.key, lexicon, random)};
  for (const Word* word : words) puzzle.words.push_back(word->text);
  std::ranges::sort(puzzle.words, ShorterFirst);
  return puzzle;
}

}  // namespace content
