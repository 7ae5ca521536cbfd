/*
 * Holds the Bible text in a map from references such as "1 Samuel 3:10" to verses. The constructor
 * fills the map from the file; Text and CountWords just read it. The file's short book names are
 * not looked at: books are told apart by counting the lines numbered 1:1, so their order in the
 * file must be that of kBooks.
 */
#include "content/common/scripture.h"

#include <cctype>
#include <charconv>

#include "content/common/files.h"
#include "content/common/source.h"
#include "content/common/text.h"

namespace content {
namespace {

constexpr std::string_view kBooks =
    "Genesis,Exodus,Leviticus,Numbers,Deuteronomy,Joshua,Judges,Ruth,1 Samuel,2 Samuel,1 Kings,2 Kings,1 Chronicles,"
    "2 Chronicles,Ezra,Nehemiah,Esther,Job,Psalm,Proverbs,Ecclesiastes,Song of Solomon,Isaiah,Jeremiah,Lamentations,"
    "Ezekiel,Daniel,Hosea,Joel,Amos,Obadiah,Jonah,Micah,Nahum,Habakkuk,Zephaniah,Haggai,Zechariah,Malachi,Matthew,"
    "Mark,Luke,John,Acts,Romans,1 Corinthians,2 Corinthians,Galatians,Ephesians,Philippians,Colossians,"
    "1 Thessalonians,2 Thessalonians,1 Timothy,2 Timothy,Titus,Philemon,Hebrews,James,1 Peter,2 Peter,1 John,2 John,"
    "3 John,Jude,Revelation";

// The whole text must be a number: an empty one, or "16a", is refused.
int VerseNumber(std::string_view digits, std::string_view reference) {
  int number = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
  Require(error == std::errc() && end == digits.end(), "\"{}\" is not a reference like \"John 3:16\"", reference);
  return number;
}

}  // namespace

Scripture::Scripture(const std::filesystem::path& file) {
  const std::vector<std::string> books = Split(kBooks, ',');
  size_t books_begun = 0;
  for (const std::string& line : Split(ReadFile(file), '\n')) {
    // A line is "1Sm3:10 And the LORD came...": the book's short name may itself begin with a digit.
    const size_t numbers = line.find_first_of("0123456789", 1);
    const size_t space = line.find(' ');
    Require(numbers < space && space != std::string::npos, "{}: not a verse: {}", file.string(), line);
    const std::string chapter_and_verse = line.substr(numbers, space - numbers);
    if (chapter_and_verse == "1:1") ++books_begun;
    // For "1Sm3:10" the ninth 1:1 has been passed, which makes the book 1 Samuel. at() throws for
    // a verse before the first 1:1, where the index wraps round, and for a 67th book.
    verses_[books.at(books_begun - 1) + " " + chapter_and_verse] = line.substr(space + 1);
  }
  Require(books_begun == books.size(), "{}: holds only {} books", file.string(), books_begun);
}

std::string Scripture::Text(std::string_view reference) const {
  // "1 John 4:7-8" splits into "1 John 4:" and "7-8", so a range stays within one chapter. Without
  // a colon, npos + 1 is 0 and the whole reference goes to VerseNumber, which refuses a name.
  const std::string_view chapter = reference.substr(0, reference.find(':') + 1);
  const std::string_view range = reference.substr(chapter.size());
  const size_t dash = range.find('-');
  const int first = VerseNumber(range.substr(0, dash), reference);
  const int last = dash == std::string_view::npos ? first : VerseNumber(range.substr(dash + 1), reference);
  Require(first <= last, "\"{}\" runs backwards", reference);

  std::string text;
  for (int number = first; number <= last; ++number) {
    const auto verse = verses_.find(fmt::format("{}{}", chapter, number));
    Require(verse != verses_.end(), "the Bible has no {}{}", chapter, number);
    text += (text.empty() ? "" : " ") + verse->second;
  }
  return text;
}

std::unordered_map<std::string, int> Scripture::CountWords() const {
  std::unordered_map<std::string, int> counts;
  for (const auto& [reference, text] : verses_) {
    for (const std::string& word : WordsOf(text)) {
      // Uses that begin with a capital are not counted: "The" adds nothing, "the" adds one to THE.
      if (std::islower(static_cast<unsigned char>(word.front()))) ++counts[Upper(word)];
    }
  }
  return counts;
}

}  // namespace content
