/*
 * Turns each row of snake.txt into one level: the verse is split into words, each word gets the
 * wrong words that may take its place, and a course is laid out from them and checked against the
 * verse. The level's index, counted from 0, also seeds its random numbers. One generator serves
 * the shuffling and then the layout, so the order of those steps is part of the result.
 */
#include "content/snake/snake.h"

#include <set>

#include "content/common/table.h"
#include "content/common/text.h"
#include "content/snake/course.h"
#include "content/snake/word_families.h"

namespace content {
namespace {

// The verse panel keeps this many cells free for the next word, its punctuation included.
constexpr size_t kLongestWord = 9;

Json BuildLevel(int index, const std::string& reference, const std::string& verse, const WordFamilies& families) {
  const std::vector<std::string> words = Split(verse);
  Random random(index);
  std::vector<WordChoice> choices;
  for (const std::string& word : words) {
    Require(word.size() <= kLongestWord, "\"{}\" is longer than {} characters", word, kLongestWord);
    std::vector<std::string> wrong = families.LookAlikes(word);
    // The look-alikes carry the verse word's punctuation by now, so the limit counts it: "Want;"
    // takes 5 cells. A family may hold nothing but longer words, hence the check after this.
    std::erase_if(wrong, [](const std::string& other) { return other.size() > kLongestWord; });
    Require(!wrong.empty(), "the family of \"{}\" has no other word that is short enough", word);
    random.Shuffle(wrong);
    choices.push_back({word, wrong});
  }
  const Course course = LayOutCourse(choices, index, random);
  CheckCourse(course, words);

  Json lines = Json::array();
  for (const CourseLine& line : course) lines.push_back({{"line", line}});
  return {{"index", index}, {"genesis", reference}, {"lection", verse}, {"wordCount", words.size()}, {"lines", lines}};
}

}  // namespace

Json BuildSnake(const Inputs& inputs) {
  const WordFamilies families(inputs.sources / "snake_words.txt");
  Json levels = Json::array();
  std::set<std::string> used;
  ForEachRow(inputs.sources / "snake.txt", 1, [&](const Row& row) {
    const std::string& reference = row.fields[0];
    Require(used.insert(reference).second, "{} was played before", reference);
    const int index = static_cast<int>(levels.size());
    levels.push_back(BuildLevel(index, reference, inputs.scripture.Text(reference), families));
  });
  return {{"levelBeans", levels}};
}

}  // namespace content
