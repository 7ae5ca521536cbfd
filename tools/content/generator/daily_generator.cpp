#include "content/generator/daily_generator.h"

#include <algorithm>

#include "content/words/daily.h"

namespace content {
namespace {

struct Board {
  const Wheel* wheel;
  std::vector<const Word*> words;
  int flaws;
};

Board BoardOf(const Wheel& wheel) {
  constexpr int kPluralFlaw = 2;
  constexpr int kLesserWordFlaw = 2;
  Board board{&wheel};
  std::ranges::copy_if(wheel.words, std::back_inserter(board.words), &Word::everyday);
  // Each rare word that has to be refused is a flaw too. A full board makes up for some.
  board.flaws = std::ssize(wheel.words) - std::ssize(board.words) - std::ssize(board.words) / 2;
  for (const Word* word : board.words) {
    board.flaws += (word->plural ? kPluralFlaw : 0) + (word->for_grid ? 0 : kLesserWordFlaw);
  }
  return board;
}

bool IsPlayable(const Board& board) {
  if (board.wheel->headword->favorite) return false;  // Kept for the main levels.
  return kDailyLetters.Holds(std::ssize(board.wheel->key)) && kDailyWords.Holds(std::ssize(board.words)) &&
         std::ranges::all_of(board.words, &Word::askable);
}

}  // namespace

std::vector<std::vector<Puzzle>> GenerateDaily(const std::vector<Wheel>& wheels, const Lexicon& lexicon,
                                               Random& random) {
  constexpr size_t kPuzzles = kDailySections * kDailySectionLevels;
  std::vector<Board> boards;
  for (const Wheel& wheel : wheels) {
    if (Board board = BoardOf(wheel); IsPlayable(board)) boards.push_back(std::move(board));
  }
  Require(boards.size() >= kPuzzles, "only {} wheels suit a daily puzzle, of {} needed", boards.size(), kPuzzles);
  random.Shuffle(boards);
  std::ranges::stable_sort(boards, {}, &Board::flaws);
  boards.resize(kPuzzles);

  // Dealt out by size like cards, so that every section gets small boards and large ones.
  random.Shuffle(boards);
  std::ranges::stable_sort(boards, {}, [](const Board& board) { return board.words.size(); });
  std::vector<std::vector<Puzzle>> sections(kDailySections);
  for (size_t i = 0; i < boards.size(); ++i) {
    sections[i % kDailySections].push_back(MakePuzzle(*boards[i].wheel, boards[i].words, lexicon, random));
  }
  return sections;
}

}  // namespace content
