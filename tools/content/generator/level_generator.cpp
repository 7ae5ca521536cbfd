/*
 * Builds each chapter by trial: TryChapter picks a wheel for one level after another, and
 * NextChapter keeps the result only if Reveal finds it well paced, else it tries again with
 * further random draws. The candidates are narrowed once in the constructor and again after each
 * kept chapter, so no wheel serves two levels. The recent words and the countdown to the next
 * bonus run on across chapters, which makes the order of the calls part of the result.
 */
#include "content/generator/level_generator.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "content/words/levels.h"

namespace content {
namespace {

// Chosen by hand. The very first wheel is not shuffled, so its order gives the pointing hand a simple path.
const std::vector<Puzzle> kTutorials = {{"GOD", {"DOG", "GOD"}}, {"ETN", {"NET", "TEN"}}, {"MRA", {"ARM", "RAM"}}};

// Beyond this count, words are only more like THAT and WHEN, and no more biblical.
constexpr int kOftenInBible = 60;
constexpr int kAttempts = 200;
constexpr size_t kRecentWords = 60;
constexpr Range kLevelsBetweenBonuses = {3, 5};

// Too many words have these letters to keep one of them out of nine levels.
const LetterSet kCommonLetters = LettersOf("AEIORT");

// The weights by which wheels are rated...
constexpr int kUncoversALetter = 40;
// Uncovering three letters gives 40 - 2 * 6 = 28: less than uncovering one, but still far more
// than uncovering none.
constexpr int kPerFurtherLetter = -6;
constexpr int kFavoriteHeadword = 24;
// The count is capped at 60, whose bit width is 6, so this adds at most 18; a single mention adds
// 3.
constexpr int kPerDoublingInBible = 3;
constexpr int kInflectedHeadword = -22;
constexpr int kPerWordLeftOut = -2;
constexpr int kPerRecentWord = -6;
constexpr int kWheelChance = 16;
// ...and those for the words of a grid.
constexpr int kPerScowlSize = -1;
constexpr int kPerLetter = 4;
constexpr int kInBible = 6;
// This outweighs six letters at 4 each, so a recent word gets in mainly where the wheel offers
// little else.
constexpr int kRecent = -25;
constexpr int kWordChance = 8;

bool HasWheel(const std::vector<Puzzle>& levels, const std::string& key) {
  return std::ranges::any_of(levels, [&](const Puzzle& level) { return WheelKey(level.letters) == key; });
}

bool IsInflected(const std::string& word) { return word.ends_with("ED") || word.ends_with("ING"); }

// Draws positions until one hits a letter of the set. An empty set would keep the loop going
// forever, hence the check before it.
LetterSet PickOne(const LetterSet& letters, Random& random) {
  Require(letters.any(), "the verse has no letter to keep for the last level");
  while (true) {
    const int bit = random.Below(static_cast<int>(letters.size()));
    if (letters[bit]) return LetterSet().set(bit);
  }
}

}  // namespace

LevelGenerator::LevelGenerator(const std::vector<Wheel>& wheels, const Lexicon& lexicon, Random& random)
    : lexicon_(lexicon), random_(random) {
  for (const Wheel& wheel : wheels) {
    if (!wheel.headword->for_grid || wheel.headword->bible_count == 0 || wheel.headword->plural) continue;
    Candidate& candidate = candidates_.emplace_back(Candidate{&wheel, LettersOf(wheel.key)});
    // The headword is left out because ChooseGrid puts it in by itself, which is also why the size
    // checks add 1 to the number of choices.
    std::ranges::copy_if(wheel.words, std::back_inserter(candidate.choices),
                         [&](const Word* word) { return word->for_grid && !word->plural && word != wheel.headword; });
  }
}

std::vector<Puzzle> LevelGenerator::NextChapter(const std::string& verse) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::vector<Puzzle> levels = TryChapter(verse);
    if (!Reveal(verse, levels).IsPaced()) continue;
    // Only a kept chapter uses up its wheels. A rejected one leaves the candidates alone, though
    // its words stay in recent_words_ and its random draws are spent.
    std::erase_if(candidates_, [&](const Candidate& candidate) { return HasWheel(levels, candidate.wheel->key); });
    if (chapter_ > 0) {
      for (Puzzle& level : levels) AddBonusWord(level);
    }
    ++chapter_;
    return levels;
  }
  Fail("no set of unused wheels uncovers this verse at a good pace");
}

// Gives no levels when it runs out of wheels.
std::vector<Puzzle> LevelGenerator::TryChapter(const std::string& verse) {
  std::vector<Puzzle> levels = chapter_ == 0 ? kTutorials : std::vector<Puzzle>();
  // Fixed before any wheel is chosen, since every level but the last has to avoid this letter.
  const LetterSet finale = PickOne(Reveal(verse, levels).hidden & ~kCommonLetters, random_);
  const int count = LevelsInChapter(chapter_);
  for (int level = std::ssize(levels); level < count; ++level) {
    const Difficulty difficulty = DifficultyOf(chapter_, level);
    const Candidate* choice =
        ChooseWheel(difficulty, {Reveal(verse, levels).hidden, finale, level + 1 == count}, levels);
    if (!choice) return {};
    levels.push_back(MakePuzzle(*choice->wheel, ChooseGrid(*choice, difficulty.words), lexicon_, random_));
    Remember(levels.back());
  }
  return levels;
}

const LevelGenerator::Candidate* LevelGenerator::ChooseWheel(Difficulty difficulty, const Wish& wish,
                                                             const std::vector<Puzzle>& chapter) {
  const Candidate* best = nullptr;
  int best_rating = std::numeric_limits<int>::min();
  for (const Candidate& candidate : candidates_) {
    if (std::ssize(candidate.wheel->key) != difficulty.letters) continue;
    if (std::ssize(candidate.choices) + 1 < difficulty.words) continue;
    // The final letter is required on the last level and forbidden on the others.
    if ((candidate.letters & wish.finale).any() != wish.is_last) continue;
    const int rating = RateWheel(candidate, difficulty, wish);
    if (rating <= best_rating || HasWheel(chapter, candidate.wheel->key)) continue;
    best = &candidate;
    best_rating = rating;
  }
  return best;
}

int LevelGenerator::RateWheel(const Candidate& candidate, Difficulty difficulty, const Wish& wish) {
  const Word& headword = *candidate.wheel->headword;
  int rating = random_.Below(kWheelChance);
  // One new letter a level makes the verse last the whole chapter.
  const int uncovered = static_cast<int>((candidate.letters & wish.hidden).count());
  if (uncovered > 0) rating += kUncoversALetter + kPerFurtherLetter * (uncovered - 1);
  if (headword.favorite) rating += kFavoriteHeadword;
  const unsigned bible_count = std::min(headword.bible_count, kOftenInBible);
  rating += kPerDoublingInBible * static_cast<int>(std::bit_width(bible_count));
  if (IsInflected(headword.text)) rating += kInflectedHeadword;
  // It is no fun when most of the words that come to mind are only extras.
  rating += kPerWordLeftOut * (std::ssize(candidate.choices) + 1 - difficulty.words);
  rating += kPerRecentWord * std::ranges::count_if(candidate.choices, [&](const Word* word) { return IsRecent(word); });
  return rating;
}

// Takes the headword and then the best rated choices. ChooseWheel lets through only candidates
// with at least count - 1 choices, so the iterator does not run past the end.
std::vector<const Word*> LevelGenerator::ChooseGrid(const Candidate& candidate, int count) {
  std::multimap<int, const Word*, std::greater<>> by_rating;
  for (const Word* word : candidate.choices) {
    by_rating.emplace(random_.Below(kWordChance) + kPerScowlSize * word->size + kPerLetter * word->length() +
                          (word->bible_count > 0 ? kInBible : 0) + (IsRecent(word) ? kRecent : 0),
                      word);
  }
  std::vector<const Word*> grid = {candidate.wheel->headword};
  for (auto next = by_rating.begin(); std::ssize(grid) < count; ++next) grid.push_back(next->second);
  return grid;
}

void LevelGenerator::AddBonusWord(Puzzle& level) {
  // The countdown starts at 2 and is not reset between chapters, so the second level after the
  // first chapter has the first bonus word, and the next ones follow three to five levels apart.
  if (--levels_to_bonus_ > 0) return;
  const auto [least, most] = kLevelsBetweenBonuses;
  levels_to_bonus_ = least + random_.Below(most - least + 1);
  // One of the longer half, which are worth the hunt.
  const int count = std::ssize(level.words);
  // MakePuzzle has sorted the words shorter first: of 7, Below(3) gives 0 to 2 and so picks index
  // 6, 5 or 4. There must be at least two words, or the half to draw from is empty.
  level.bonus = level.words[count - 1 - random_.Below(count / 2)];
}

void LevelGenerator::Remember(const Puzzle& level) {
  recent_words_.insert(recent_words_.end(), level.words.begin(), level.words.end());
  while (recent_words_.size() > kRecentWords) recent_words_.pop_front();
}

bool LevelGenerator::IsRecent(const Word* word) const {
  return std::ranges::find(recent_words_, word->text) != recent_words_.end();
}

}  // namespace content
