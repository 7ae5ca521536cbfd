#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace BaseFramework {

// Without the white space at either end. Points into `text`.
std::string_view Trim(std::string_view text);

// The pieces between any of the separator characters, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

// A decimal number with an optional sign and white space around it; none for anything else, or one that does not fit.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// The same, but throws std::invalid_argument.
template <class Number>
Number Parse(std::string_view text) {
  if (const auto number = TryParse<Number>(text)) return *number;
  throw std::invalid_argument("\"" + std::string(text) + "\" is not a number in range");
}

}  // namespace BaseFramework
