/*
 * String helpers that lean on Unicode for case and length, on Regex for patterns and on
 * DatePattern for dates. Comparisons that ignore case lower both texts whole before comparing
 * them. Lengths for cutting count UTF-16 units, not bytes, so those texts are converted and back.
 */
#include "framework/text/string_extension.h"

#include <algorithm>
#include <boost/algorithm/string/replace.hpp>

#include "framework/text/regex.h"
#include "framework/text/unicode.h"
#include "framework/time/date_pattern.h"

namespace BaseFramework::StringExtension {
namespace {

using Unicode::ToLower;
using Unicode::ToUpper;

// Skips the continuation bytes (10xxxxxx) after the first byte, so that a whole UTF-8 character
// reaches the map: in "éa" the first two bytes are mapped and "a" is appended as it was.
std::string MapFirst(std::string_view text, std::string (*map)(std::string_view)) {
  if (text.empty()) return {};
  const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
  const size_t length = std::find_if_not(text.begin() + 1, text.end(), isContinuation) - text.begin();
  return map(text.substr(0, length)).append(text.substr(length));
}

// Takes the text by value and edits that copy. An empty `from` throws, so RemoveString throws for
// an empty target as well.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) throw std::invalid_argument("the text to replace is empty");
  boost::replace_all(text, from, to);
  return text;
}

}  // namespace

std::string Join(std::string_view self, std::string_view target, std::string_view split) {
  return Append(self, split).append(target);
}

std::string UppercaseFirst(std::string_view self) { return MapFirst(self, ToUpper); }
std::string LowercaseFirst(std::string_view self) { return MapFirst(self, ToLower); }

// An absent text equals nothing, not even another absent one.
bool EqualsIgnoreCase(OptionalText self, OptionalText target) {
  return self && target && ToLower(*self) == ToLower(*target);
}

bool StartsWithIgnoreCase(OptionalText self, OptionalText target) {
  return self && target && ToLower(*self).starts_with(ToLower(*target));
}

bool EndsWithIgnoreCase(OptionalText self, OptionalText target) {
  return self && target && ToLower(*self).ends_with(ToLower(*target));
}

std::string ReplaceIgnoreCase(std::string_view self, char oldValue, char newValue) {
  // The views point at this call's own parameters, which outlive the inner call.
  return ReplaceIgnoreCase(self, std::string_view(&oldValue, 1), std::string_view(&newValue, 1));
}

std::string ReplaceIgnoreCase(std::string_view self, OptionalText oldValue, OptionalText newValue) {
  if (!oldValue || !newValue) return std::string(self);
  return ReplaceAll(ReplaceAll(std::string(self), ToUpper(*oldValue), *newValue), ToLower(*oldValue), *newValue);
}

bool IsDateTime(std::string_view self, std::string_view dateFormat) {
  return DatePattern::ParseExact(self, dateFormat).has_value();
}

// Text that cannot be parsed gives the default instead of an exception.
engine::DateTime ToDateTime(std::string_view self, engine::DateTime defaultValue) {
  return DatePattern::ParseAny(self).value_or(defaultValue);
}

std::string Reverse(std::string_view self) { return Unicode::Reversed(self); }

// Compiles the pattern anew on each call, and throws std::invalid_argument if it is malformed.
bool Match(std::string_view self, std::string_view pattern) { return Regex(pattern).IsMatch(self); }

std::string Cut(std::string_view self, int length) {
  // A negative length counts as zero and gives an empty text; one beyond the end keeps everything.
  return Unicode::FromUtf16(Unicode::ToUtf16(self).substr(0, std::max(length, 0)));
}

std::string CutLast(std::string_view self, int length) {
  const std::u16string units = Unicode::ToUtf16(self);
  // Capping the length at the size keeps the unsigned subtraction from wrapping: for "hello", 2
  // starts at 5 - 2 = 3 and gives "lo", while 9 gives the whole text.
  return Unicode::FromUtf16(units.substr(units.size() - std::min<size_t>(std::max(length, 0), units.size())));
}

bool HasChinese(std::string_view self) { return Match(self, R"([\u4e00-\u9fa5])"); }

std::string RemoveString(std::string_view self, const std::vector<std::string_view>& targets) {
  std::string rest(self);
  // Each target is removed from what the earlier ones left, so order matters: "aXbc" without "X",
  // then "ab", is "c".
  for (const std::string_view target : targets) rest = ReplaceAll(std::move(rest), target, "");
  return rest;
}

}  // namespace BaseFramework::StringExtension
