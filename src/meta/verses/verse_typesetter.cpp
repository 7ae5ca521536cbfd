/*
 * Places words into rows of fixed width, padding a row with blanks when the next word does not
 * fit.
 */
#include "meta/verses/verse_typesetter.h"

#include "meta/verses/verse_text.h"

namespace Lexivo {

std::string VerseTypesetter::Place(std::string word, bool isLast) {
  const auto overhang = [&] { return column_ + static_cast<int>(word.size()) - columns_; };
  std::string cells;
  // With 14 columns and column_ at 10, "word," is one over and loses its comma.
  if (overhang() == 1 && !VerseText::IsLetter(word.back())) {
    word.pop_back();
  } else if (overhang() > 0) {
    cells.assign(columns_ - column_, ' ');
    StartRow();
  }
  if (overhang() > 0) return cells;

  if (overhang() < 0) word += ' ';
  column_ += static_cast<int>(word.size());
  // After the last word no row is opened, so rows() does not count an empty one.
  if (column_ == columns_ && !isLast) StartRow();
  return cells + word;
}

void VerseTypesetter::StartRow() {
  ++rows_;
  column_ = 0;
}

}  // namespace Lexivo
