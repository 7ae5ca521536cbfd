/*
 * Orders texts by their UTF-16 length, then by code units. The second comparer reuses the first,
 * on lowered texts and then on the originals for ties.
 */
#include "framework/text/string_length_comparer.h"

#include "framework/text/unicode.h"

int BaseFramework::StringLengthComparer::Compare(std::optional<std::string_view> x, std::optional<std::string_view> y) {
  if (!x || !y) return x.has_value() - y.has_value();
  const std::u16string a = Unicode::ToUtf16(*x);
  const std::u16string b = Unicode::ToUtf16(*y);
  return a.size() == b.size() ? a.compare(b) : static_cast<int>(a.size()) - static_cast<int>(b.size());
}

int Lexivo::StringLengthComparer::Compare(std::optional<std::string_view> x, std::optional<std::string_view> y) {
  using Ordinal = BaseFramework::StringLengthComparer;
  using BaseFramework::Unicode::ToLower;
  if (!x || !y) return Ordinal::Compare(x, y);
  // For "Ab" and "ab" this gives 0; the swapped call then ranks "ab" first, because capitals have
  // the smaller code units.
  const int alphabetical = Ordinal::Compare(ToLower(*x), ToLower(*y));
  // Of two spellings of one word the lower-case one comes first, as in a dictionary.
  return alphabetical != 0 ? alphabetical : Ordinal::Compare(y, x);
}
