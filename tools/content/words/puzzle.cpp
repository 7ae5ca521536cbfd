/*
 * Reads puzzles, writes them in the layout of the source files, and checks the rules that main
 * levels and daily puzzles share. Check goes from the wheel to the words and then to the bonus
 * word, and stops at the first broken rule. It remembers the wheels it has seen, so the same
 * puzzle cannot pass twice through one checker.
 */
#include "content/words/puzzle.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace content {
namespace {

std::string FormatPuzzle(const Puzzle& puzzle) {
  const std::string bonus = puzzle.bonus.empty() ? "" : fmt::format(R"(, "bonus": "{}")", puzzle.bonus);
  // Doubled braces stand for single ones in the output. Nothing is escaped, so the letters and
  // words must hold no quotes or backslashes.
  return fmt::format(R"(    {{"letters": "{}", "words": ["{}"]{}}})", puzzle.letters,
                     fmt::join(puzzle.words, R"(", ")"), bonus);
}

}  // namespace

bool Puzzle::Asks(const std::string& word) const { return std::ranges::count(words, word) > 0; }

Puzzle ReadPuzzle(const Json& entry) {
  return {entry.at("letters").get<std::string>(), entry.at("words").get<std::vector<std::string>>(),
          entry.value("bonus", "")};
}

std::string FormatPuzzles(std::string_view key, const std::vector<std::vector<Puzzle>>& groups) {
  std::vector<std::string> blocks;
  for (const std::vector<Puzzle>& group : groups) {
    std::vector<std::string> lines;
    std::ranges::transform(group, std::back_inserter(lines), FormatPuzzle);
    // The size is read before the block is added, so numbers start at 1.
    blocks.push_back(
        fmt::format("  {{\"number\": {}, \"levels\": [\n{}\n  ]}}", blocks.size() + 1, fmt::join(lines, ",\n")));
  }
  return fmt::format("{{\"{}\": [\n{}\n]}}\n", key, fmt::join(blocks, ",\n"));
}

void PuzzleChecker::Check(const Puzzle& puzzle) {
  const std::string& letters = puzzle.letters;
  Require(std::ranges::all_of(letters, [](char c) { return c >= 'A' && c <= 'Z'; }),
          "the letters \"{}\" are not all capitals", letters);
  Require(letters_.Holds(std::ssize(letters)), "the wheel has {} letters instead of {} to {}", letters.size(),
          letters_.least, letters_.most);
  // The key is sorted, so ODG after DOG is a repeat.
  Require(wheels_.insert(WheelKey(letters)).second, "an earlier level has the same letters as {}", letters);
  Require(words_.Holds(std::ssize(puzzle.words)), "there are {} words instead of {} to {}", puzzle.words.size(),
          words_.least, words_.most);
  for (const std::string& word : puzzle.words) CheckWord(puzzle, word);
  Require(puzzle.bonus.empty() || puzzle.Asks(puzzle.bonus), "the bonus word {} is not among the words", puzzle.bonus);
}

void PuzzleChecker::CheckWord(const Puzzle& puzzle, const std::string& text) const {
  // Tested before Find, because the lexicon leaves banned words out and they would be reported as
  // unknown.
  Require(!lexicon_.IsBanned(text), "{} is banned", text);
  const Word* word = lexicon_.Find(text);
  Require(word != nullptr, "{} is not a word of {} to {} capitals", text, kShortestWord, kLargestWheel);
  // Both sides must be sorted for this, and WheelKey sees to it. Repeats count: the wheel DOG
  // cannot spell GOOD for want of a second O.
  Require(std::ranges::includes(WheelKey(puzzle.letters), WheelKey(text)), "{} cannot be spelled with {}", text,
          puzzle.letters);
  Require(std::ranges::count(puzzle.words, text) == 1, "{} is there twice", text);
  Require(word->askable, "{} is too rare or too grim to ask for", text);
}

}  // namespace content
