#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/common/inputs.h"

namespace content {

inline constexpr int kShortestWord = 3;
inline constexpr int kLargestWheel = 7;

// A word that the game accepts.
struct Word {
  std::string text;  // In capitals.
  int size = 0;      // The smallest SCOWL list that has it: 10 holds the commonest words, 60 rare ones.
  int bible_count = 0;
  bool everyday = false;  // Players will try it, and would be annoyed to have it refused.
  bool askable = false;   // Everyday, in American spelling, neither quaint nor grim: fit for a daily puzzle.
  bool for_grid = false;  // Askable and known to all: fit for a main level.
  bool plural = false;    // Another word and an S.
  bool favorite = false;  // Gives a level a theme.

  int length() const { return static_cast<int>(text.size()); }
};

// Shorter words first, then by the alphabet: the order of the game's boards.
bool ShorterFirst(const std::string& a, const std::string& b);

// A wheel's letters in alphabetical order: equal for wheels that spell the same words.
std::string WheelKey(std::string letters);

// Every word that fits a wheel: SCOWL up to size 60, corrected by the lists in content/words/.
// `Word` pointers last as long as the lexicon.
class Lexicon {
 public:
  explicit Lexicon(const Inputs& inputs);

  // Null for a word that the game does not accept.
  const Word* Find(const std::string& text) const;

  bool IsBanned(const std::string& text) const { return banned_.contains(text); }

  // The words that can be made of `letters`, using each at most once, shorter first.
  std::vector<const Word*> SpelledBy(const std::string& letters) const;

  const std::map<std::string, Word>& words() const { return words_; }

 private:
  void ReadScowl(const std::filesystem::path& file, int size, bool standard_spelling);

  std::set<std::string> banned_;
  std::map<std::string, Word> words_;
  std::unordered_map<std::string, std::vector<const Word*>> anagrams_;  // By wheel key.
};

}  // namespace content
