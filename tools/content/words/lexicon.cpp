/*
 * Builds the word table that puzzles are checked against. The SCOWL lists fill it first, and only
 * then are the flags worked out, since a plural is known by its singular being in the table. The
 * same pass files each word under its sorted letters, which is how SpelledBy finds the words of a
 * wheel. Nothing changes the table after the constructor.
 */
#include "content/words/lexicon.h"

#include <algorithm>

#include "content/common/files.h"
#include "content/common/source.h"
#include "content/common/text.h"

namespace content {
namespace {

constexpr int kScowlSizes[] = {10, 20, 35, 40, 50, 55, 60};
constexpr int kKnownToAllSize = 20;
constexpr int kEverydaySize = 35;

// Levels ask for American spellings only, but GREY and AXE are real words too.
constexpr const char* kStandardSpellings[] = {"english", "american"};
constexpr const char* kOtherSpellings[] = {"british", "variant_1", "variant_2"};

// Words separated by spaces; "#" begins a comment line.
std::set<std::string> ReadWordList(const std::filesystem::path& file) {
  std::set<std::string> words;
  for (const std::string& line : Split(ReadFile(file), '\n')) {
    if (line.front() == '#') continue;
    for (const std::string& word : WordsOf(line)) words.insert(Upper(word));
  }
  return words;
}

// Takes the line as the list has it, before Upper, so that entries with a capital or an apostrophe
// are left out.
bool FitsAWheel(const std::string& line) {
  return std::ssize(line) >= kShortestWord && std::ssize(line) <= kLargestWheel &&
         std::ranges::all_of(line, [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

bool ShorterFirst(const std::string& a, const std::string& b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

std::string WheelKey(std::string letters) {
  std::ranges::sort(letters);
  return letters;
}

Lexicon::Lexicon(const Inputs& inputs) : banned_(ReadWordList(inputs.sources / "words/banned.txt")) {
  const auto read = [&](const char* spelling, bool standard) {
    for (int size : kScowlSizes) ReadScowl(inputs.scowl / fmt::format("{}-words.{}", spelling, size), size, standard);
  };
  // The standard lists must come first. An entry keeps the askable flag it was created with, so a
  // word met first in a British list would stay unaskable even if an American list had it too.
  for (const char* spelling : kStandardSpellings) read(spelling, true);
  for (const char* spelling : kOtherSpellings) read(spelling, false);

  const std::set<std::string> extras_only = ReadWordList(inputs.sources / "words/extras_only.txt");
  const std::set<std::string> familiar = ReadWordList(inputs.sources / "words/familiar.txt");
  const std::set<std::string> favorites = ReadWordList(inputs.sources / "words/favorites.txt");
  std::unordered_map<std::string, int> bible_counts = inputs.scripture.CountWords();
  for (auto& [text, word] : words_) {
    // The subscript adds a 0 for a word that was not counted, which is why this map is not const.
    word.bible_count = bible_counts[text];
    word.everyday = word.size <= kEverydaySize || familiar.contains(text);
    // Up to size 20 a word counts as known; from there to 35 it must also occur in the Bible. A
    // familiar word of size 40 becomes everyday but never fit for the grid.
    const bool known = word.size <= kKnownToAllSize || (word.size <= kEverydaySize && word.bible_count > 0);
    // Until here askable has only told whether the spelling is standard.
    word.askable = word.askable && word.everyday && !extras_only.contains(text);
    word.for_grid = word.askable && known;
    // CATS is a plural if CAT is in the table. GLASS is not, and neither is GAS, since GA is too
    // short to be there.
    word.plural = text.ends_with('S') && !text.ends_with("SS") && words_.contains(text.substr(0, text.size() - 1));
    word.favorite = favorites.contains(text);
    // The pointer stays good because a std::map does not move its elements.
    anagrams_[WheelKey(text)].push_back(&word);
  }
}

void Lexicon::ReadScowl(const std::filesystem::path& file, int size, bool standard_spelling) {
  for (const std::string& line : Split(ReadFile(file), '\n')) {
    const std::string text = Upper(line);
    if (!FitsAWheel(line) || IsBanned(text)) continue;
    Word& word = words_.try_emplace(text, Word{.text = text, .size = size, .askable = standard_spelling}).first->second;
    // A word at 50 in the English lists and at 35 in the American ones ends at 35. The other
    // spellings leave the size alone.
    if (standard_spelling) word.size = std::min(word.size, size);
  }
}

const Word* Lexicon::Find(const std::string& text) const {
  const auto found = words_.find(text);
  return found == words_.end() ? nullptr : &found->second;
}

std::vector<const Word*> Lexicon::SpelledBy(const std::string& letters) const {
  // Grows all subsets of the wheel letter by letter, in sorted order, so that each is itself a key
  // of anagrams_. DOG gives 8: the empty one, D, G, DG, O, DO, GO and DGO. The set drops the
  // doubles that a repeated letter makes. The inner loop walks a copy because it adds to the set.
  std::set<std::string> subsets = {""};
  for (const char letter : WheelKey(letters)) {
    for (const std::string& subset : std::vector(subsets.begin(), subsets.end())) subsets.insert(subset + letter);
  }
  std::vector<const Word*> spelled;
  for (const std::string& subset : subsets) {
    const auto found = anagrams_.find(subset);
    if (found != anagrams_.end()) spelled.insert(spelled.end(), found->second.begin(), found->second.end());
  }
  std::ranges::sort(spelled, ShorterFirst, &Word::text);
  return spelled;
}

}  // namespace content
