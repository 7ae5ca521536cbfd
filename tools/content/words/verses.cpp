/*
 * Pairs each chapter of levels.json with the verse at the same position in verses.json. The text
 * has to fit the reveal grid and come out at a good pace as the levels are won. To judge the pace,
 * Reveal plays the chapter through: it starts with the letters of the verse and strikes out those
 * that each wheel has. Whatever is left goes into the table as the deficiency.
 */
#include "content/words/verses.h"

#include "content/common/text.h"

namespace content {
namespace {

// The narrowest reveal grid, and how far the dialog can shrink a verse or a reference and keep it readable.
constexpr int kColumns = 12;
constexpr int kMostRows = 14;
constexpr int kLongestReference = 19;

void CheckFitsGrid(const std::string& verse) {
  int rows = 1;
  int column = 0;
  for (const std::string& word : Split(verse)) {
    const int length = std::ssize(word);
    Require(length <= kColumns, "\"{}\" is wider than a row of {}", word, kColumns);
    // The column includes the blank after the last word. Words of 5 and 6 characters share a row,
    // as 5 + 1 + 6 = 12; the column is then 13, and the next word opens a new row.
    if (column + length > kColumns) {
      ++rows;
      column = 0;
    }
    column += length + 1;
  }
  Require(rows <= kMostRows, "the verse takes {} rows, of {} allowed", rows, kMostRows);
}

void CheckVerse(const std::string& reference, const std::string& verse) {
  Require(std::ssize(reference) <= kLongestReference, "\"{}\" is longer than {} characters", reference,
          kLongestReference);
  // The verse must not be empty. One that closes with a quotation mark after its full stop is
  // refused too.
  Require(std::string_view(".!?").find(verse.back()) != std::string_view::npos, "{} ends in mid-sentence", reference);
  CheckFitsGrid(verse);
}

std::string Spell(const LetterSet& letters) {
  std::string text;
  for (size_t bit = 0; bit < letters.size(); ++bit) {
    if (letters[bit]) text += static_cast<char>('A' + bit);
  }
  return text;
}

std::vector<std::vector<Puzzle>> ReadChapters(const Inputs& inputs) {
  std::vector<std::vector<Puzzle>> chapters;
  WithSource(inputs.sources / "levels.json", [&](const Json& source) {
    ForEachEntry(source.at("chapters"), "chapter", [&](const Json& chapter, int) {
      // The reference holds while the levels are read, since the outer list grows only with the
      // next chapter.
      std::vector<Puzzle>& levels = chapters.emplace_back();
      ForEachEntry(chapter.at("levels"), "level", [&](const Json& level, int) { levels.push_back(ReadPuzzle(level)); });
    });
  });
  return chapters;
}

}  // namespace

LetterSet LettersOf(std::string_view text) {
  LetterSet letters;
  for (const char c : Upper(text)) {
    if (IsLetter(c)) letters.set(c - 'A');
  }
  return letters;
}

Reveal::Reveal(std::string_view verse, const std::vector<Puzzle>& chapter)
    : hidden(LettersOf(verse)), levels(std::ssize(chapter)) {
  for (const Puzzle& level : chapter) {
    const LetterSet uncovered = hidden & LettersOf(level.letters);
    // Overwritten at each level, so it ends up telling about the last one. If a verse has the
    // letters A, B and C and the wheels hold AB, then none of them, then C, two of three levels
    // uncover something and the last does: well paced. An empty chapter leaves it false.
    last_uncovers = uncovered.any();
    uncovering_levels += last_uncovers;
    hidden &= ~uncovered;
  }
}

Json BuildVerses(const Inputs& inputs) {
  const std::vector<std::vector<Puzzle>> chapters = ReadChapters(inputs);
  Json beans = Json::array();
  std::set<std::string> used;
  WithSource(inputs.sources / "verses.json", [&](const Json& source) {
    const Json& references = source.at("verses");
    // Equal counts also keep chapters[index] below within bounds.
    Require(references.size() == chapters.size(), "there are {} verses for {} chapters", references.size(),
            chapters.size());
    ForEachEntry(references, "verse", [&](const Json& entry, int index) {
      const auto reference = entry.get<std::string>();
      const std::string verse = inputs.scripture.Text(reference);
      CheckVerse(reference, verse);
      // It is the text that is compared, so two references with the same wording clash as well.
      Require(used.insert(verse).second, "an earlier chapter has the text of {}", reference);
      const Reveal reveal(verse, chapters[index]);
      Require(reveal.IsPaced(), "half of the chapter's levels, the last among them, must uncover a new letter of {}",
              reference);
      beans.push_back(
          {{"index", index}, {"info", verse}, {"reference", reference}, {"deficiency", Spell(reveal.hidden)}});
    });
  });
  return {{"beans", beans}};
}

}  // namespace content
