/*
 * Reads families of words, one to a row, and answers a verse word with the other members of its
 * family. Case and closing punctuation are ignored in the search and put back on the answers.
 * Families stay in the order of the file, and the first match wins.
 */
#include "content/snake/word_families.h"

#include <algorithm>

#include "content/common/source.h"
#include "content/common/table.h"
#include "content/common/text.h"

namespace content {
namespace {

std::string Capitalised(const std::string& word) { return Upper(word.substr(0, 1)) + word.substr(1); }

}  // namespace

WordFamilies::WordFamilies(const std::filesystem::path& file) {
  ForEachRow(file, 1, [&](const Row& row) { families_.push_back(Split(row.fields[0])); });
}

std::vector<std::string> WordFamilies::LookAlikes(const std::string& verse_word) const {
  // For "Want;" the last other character is at 3, which leaves 4 letters. A word of punctuation
  // alone gives npos, and npos + 1 wraps to 0.
  const std::string word = verse_word.substr(0, verse_word.find_last_not_of(",.;:?!") + 1);
  const std::string punctuation = verse_word.substr(word.size());
  const auto is_the_word = [&](const std::string& member) { return Upper(member) == Upper(word); };

  // A line that begins with the word was written for it; any other line that lists it comes second.
  auto family = std::ranges::find_if(families_, [&](const auto& members) { return is_the_word(members.front()); });
  if (family == families_.end()) {
    family =
        std::ranges::find_if(families_, [&](const auto& members) { return std::ranges::any_of(members, is_the_word); });
  }
  Require(family != families_.end(), "\"{}\" has no family in snake_words.txt", word);

  const bool capital = word == Capitalised(word);
  std::vector<std::string> others;
  for (const std::string& member : *family) {
    if (!is_the_word(member)) others.push_back((capital ? Capitalised(member) : member) + punctuation);
  }
  return others;
}

}  // namespace content
