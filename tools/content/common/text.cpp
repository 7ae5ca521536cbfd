/*
 * Basic letter, case and splitting helpers; WordsOf turns every non-letter into a space and leaves
 * the cutting, and the dropping of empty pieces, to Split.
 */
#include "content/common/text.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace content {

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t start = 0; start < text.size();) {
    // With no separator left, find gives npos, which min turns into the end of the text, so the
    // last piece needs no special case.
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::vector<std::string> WordsOf(std::string_view text) {
  std::string spaced(text);
  std::ranges::replace_if(spaced, std::not_fn(IsLetter), ' ');
  return Split(spaced);
}

}  // namespace content
