#pragma once

#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "framework/text/parsing.h"
#include "framework/text/text_form.h"

// Operations on UTF-8 texts. Lengths count UTF-16 code units. Format is in text_form.h.
namespace BaseFramework::StringExtension {

// A text that may be null.
using OptionalText = std::optional<std::string_view>;

inline bool IsNullOrEmpty(OptionalText self) { return !self || self->empty(); }
inline bool IsNotNullAndEmpty(OptionalText self) { return !IsNullOrEmpty(self); }
inline bool Any(OptionalText self) { return !IsNullOrEmpty(self); }

inline std::string Append(std::string_view self, std::string_view appendStr) {
  return std::string(self).append(appendStr);
}
// Throws std::invalid_argument when the arguments do not fit the format.
template <class... Args>
std::string AppendFormat(std::string_view self, std::string_view appendFormat, const Args&... args) {
  const auto filled = detail::TryFormat(appendFormat, args...);
  if (!filled) throw std::invalid_argument("the arguments do not fit the format \"" + std::string(appendFormat) + "\"");
  return Append(self, *filled);
}
template <class T>
std::string AddSuffix(std::string_view self, const T& suffix) {
  return Append(self, ToText(suffix));
}
template <class T>
std::string AddPrefix(std::string_view self, const T& prefix) {
  return Append(ToText(prefix), self);
}
std::string Join(std::string_view self, std::string_view target, std::string_view split = {});

std::string UppercaseFirst(std::string_view self);
std::string LowercaseFirst(std::string_view self);
// False when either text is null.
bool EqualsIgnoreCase(OptionalText self, OptionalText target);
bool StartsWithIgnoreCase(OptionalText self, OptionalText target);
bool EndsWithIgnoreCase(OptionalText self, OptionalText target);
std::string ReplaceIgnoreCase(std::string_view self, char oldValue, char newValue);
// Replaces the all-upper-case form, then the all-lower-case form; occurrences in mixed case stay.
std::string ReplaceIgnoreCase(std::string_view self, OptionalText oldValue, OptionalText newValue);

inline int ToInt(std::string_view self, int defaultValue = 0) { return TryParse<int>(self).value_or(defaultValue); }
inline float ToFloat(std::string_view self, float defaultValue = 0) {
  return TryParse<float>(self).value_or(defaultValue);
}
bool IsDateTime(std::string_view self, std::string_view dateFormat);
engine::DateTime ToDateTime(std::string_view self, engine::DateTime defaultValue);

// A character of two code units stays whole.
std::string Reverse(std::string_view self);
// Whether the regular expression matches anywhere. Throws std::invalid_argument for a malformed one.
bool Match(std::string_view self, std::string_view pattern);
std::string Cut(std::string_view self, int length);
std::string CutLast(std::string_view self, int length);
bool HasChinese(std::string_view self);
// Throws std::invalid_argument for an empty target.
std::string RemoveString(std::string_view self, const std::vector<std::string_view>& targets);

enum class SplitOptions { None, RemoveEmptyEntries };

// The pieces between any of the separator characters, as texts or numbers. Each is converted as it is read, and throws
// std::invalid_argument then if it cannot be.
template <class T>
auto SplitTo(std::string_view self, SplitOptions options, std::string_view separator) {
  std::vector<std::string> pieces;
  for (const std::string_view piece : Split(self, separator)) {
    if (!piece.empty() || options == SplitOptions::None) pieces.emplace_back(piece);
  }
  return std::move(pieces) | std::views::transform([](const std::string& piece) -> T {
           if constexpr (std::is_same_v<T, bool>) {
             return EqualsIgnoreCase(Trim(piece), "true") ||
                    (!EqualsIgnoreCase(Trim(piece), "false") && Parse<int>(piece));
           } else if constexpr (std::is_arithmetic_v<T>) {
             return Parse<T>(piece);
           } else {
             return T(piece);
           }
         });
}
template <class T>
auto SplitTo(std::string_view self, std::string_view separator) {
  return SplitTo<T>(self, SplitOptions::None, separator);
}

}  // namespace BaseFramework::StringExtension
