/*
 * Turns levels.json into the level catalogue. A Catalogue takes the chapters in order and holds
 * each level to the shared rules and to the stricter ones for main levels before it writes a
 * record. Its counters run on across chapters, so numbering, the tutorial rules and the growth
 * rule all depend on that order. CheckWhole judges the totals and belongs after the last chapter.
 */
#include "content/words/levels.h"

#include <algorithm>

#include "content/words/puzzle.h"

namespace content {
namespace {

constexpr int kFewestChapters = 100;
constexpr int kOpeningChapterLevels[] = {4, 6, 8};
constexpr int kChapterLevels = 10;
constexpr Range kLetters = {3, kLargestWheel};
constexpr Range kWords = {2, 12};
constexpr int kTutorials = 3;
constexpr int kMostTutorialWords = 3;
constexpr int kMostPlurals = 2;
constexpr Range kBonusPercent = {20, 30};

void CheckTutorial(const Puzzle& level) {
  Require(std::ssize(level.words) <= kMostTutorialWords, "a tutorial has at most {} words", kMostTutorialWords);
  // The pointing hand finds tiles by their letter.
  Require(std::set(level.letters.begin(), level.letters.end()).size() == level.letters.size(),
          "a tutorial may not repeat a letter");
}

// Checks the levels one after the other and turns them into the game's records.
class Catalogue {
 public:
  explicit Catalogue(const Inputs& inputs) : lexicon_(inputs), checker_(lexicon_, kLetters, kWords) {}

  Json AddChapter(const Json& levels, int chapter) {
    Require(std::ssize(levels) == LevelsInChapter(chapter), "there are {} levels instead of {}", levels.size(),
            LevelsInChapter(chapter));
    Json records = Json::array();
    ForEachEntry(levels, "level", [&](const Json& entry, int index) {
      const Puzzle level = ReadPuzzle(entry);
      // This has to come before CheckGrid, which uses the result of Find without a test for null.
      checker_.Check(level);
      CheckGrid(level);
      CheckGrowth(level);
      // The count has not been raised yet, so levels 0, 1 and 2 are the tutorials.
      if (level_count_ < kTutorials) CheckTutorial(level);
      Require(chapter > 0 || level.bonus.empty(), "bonus words begin in chapter 2");
      records.push_back(Record(level, fmt::format("{}-{}", chapter + 1, index + 1)));
      // Raised only after Record, which writes it as the level's index. The first level of the
      // second chapter is named "2-1" and has index 4, after the 4 levels of the first.
      ++level_count_;
      bonus_count_ += !level.bonus.empty();
    });
    return {{"sections", records}};
  }

  void CheckWhole() const {
    // The division drops the fraction: 309 of 1000 levels count as 30 and pass, 199 count as 19
    // and fail. BuildLevels tests the number of chapters first, so the divisor is not zero.
    const int percent = 100 * bonus_count_ / level_count_;
    Require(kBonusPercent.Holds(percent), "{}% of the levels have a bonus word instead of about a quarter", percent);
    Require(most_letters_ == kLetters.most && most_words_ == kWords.most,
            "the levels never reach {} letters and {} words", kLetters.most, kWords.most);
  }

 private:
  void CheckGrid(const Puzzle& level) const {
    for (const std::string& word : level.words) {
      Require(lexicon_.Find(word)->for_grid, "{} is not known well enough for a main level", word);
    }
    // Comparing lengths is enough, because Check has shown that the wheel can spell the word: at
    // equal length it uses every letter once.
    const auto is_key = [&](const std::string& word) {
      return word.size() == level.letters.size() && lexicon_.Find(word)->bible_count > 0;
    };
    Require(std::ranges::any_of(level.words, is_key), "no word from the Bible uses all of {}", level.letters);
    const auto plurals = std::ranges::count_if(level.words, [&](auto& word) { return lexicon_.Find(word)->plural; });
    Require(plurals <= kMostPlurals, "{} words are bare plurals, of {} allowed", plurals, kMostPlurals);
  }

  void CheckGrowth(const Puzzle& level) {
    const int letters = std::ssize(level.letters);
    const int words = std::ssize(level.words);
    Require(letters <= most_letters_ + 1 && words <= most_words_ + 1,
            "{} letters and {} words are too steep a step from {} and {}", letters, words, most_letters_, most_words_);
    // An easier level does not lower the mark. After a level of 5 letters, one of 3 may be
    // followed by one of 6.
    most_letters_ = std::max(most_letters_, letters);
    most_words_ = std::max(most_words_, words);
  }

  Json Record(const Puzzle& level, const std::string& name) const {
    Json bonus = Json::array();
    Json answers = Json::array();
    Json extras = Json::array();
    for (const Word* word : lexicon_.SpelledBy(level.letters)) {
      // The bonus word is tested first because it is also among the level's words and would land
      // in the answers otherwise.
      Json& list = word->text == level.bonus ? bonus : level.Asks(word->text) ? answers : extras;
      list.push_back(word->text);
    }
    return {{"levelIndex", level_count_}, {"levelName", name}, {"letters", level.letters}, {"bonus", bonus},
            {"answers", answers},         {"extras", extras}};
  }

  // Must stay declared before checker_, which keeps a reference to it: members are built in the
  // order of declaration and destroyed in reverse.
  Lexicon lexicon_;
  PuzzleChecker checker_;
  int level_count_ = 0;
  int bonus_count_ = 0;
  // One short of the least, so that the first level has to be the smallest.
  int most_letters_ = kLetters.least - 1;
  int most_words_ = kWords.least - 1;
};

}  // namespace

int LevelsInChapter(int chapter) {
  // Chapter 2 gives 8 and chapter 3 gives 10. The chapter must not be negative.
  return chapter < std::ssize(kOpeningChapterLevels) ? kOpeningChapterLevels[chapter] : kChapterLevels;
}

Json BuildLevels(const Inputs& inputs) {
  Catalogue catalogue(inputs);
  Json chapters = Json::array();
  WithSource(inputs.sources / "levels.json", [&](const Json& source) {
    ForEachEntry(source.at("chapters"), "chapter", [&](const Json& chapter, int index) {
      chapters.push_back(catalogue.AddChapter(chapter.at("levels"), index));
    });
    Require(std::ssize(chapters) >= kFewestChapters, "there are {} chapters instead of {} or more", chapters.size(),
            kFewestChapters);
    catalogue.CheckWhole();
  });
  return {{"levelInfos", chapters}};
}

}  // namespace content
