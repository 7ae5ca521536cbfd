#pragma once

#include <string>

namespace Lexivo {

// Sets a verse, word by word, in rows of equal cells.
class VerseTypesetter {
 public:
  explicit VerseTypesetter(int columns) : columns_(columns) {}

  // The cells that the next word adds, with a space for each blank one. Punctuation that alone would spill over the
  // end of a row is dropped, and a word longer than a row is left out.
  std::string Place(std::string word, bool isLast);
  int rows() const { return rows_; }

 private:
  void StartRow();

  int columns_;
  int rows_ = 1;
  int column_ = 0;
};

}  // namespace Lexivo
