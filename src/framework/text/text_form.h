#pragma once

#include <fmt/core.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/text/composite_format.h"
#include "framework/text/type_extension.h"

namespace BaseFramework {

// The text form of any value; the empty text for a null one. A type chooses its own with a ToString member or a
// ToString function beside it, and a class that does neither shows as its name.
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_null_pointer_v<T>) {
    return {};
  } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    return value ? value : "";
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (requires { ToString(value); }) {
    return std::string(ToString(value));
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (requires { static_cast<bool>(value), *value; }) {
    return value ? ToText(*value) : std::string();
  } else if constexpr (fmt::is_formattable<T>::value) {
    return fmt::format("{}", value);
  } else {
    return TypeExtension::ReadableName(typeid(value));
  }
}

namespace detail {
// Numbers stay numbers, so that an item can give them a format; characters are texts.
template <class T>
CompositeFormat::Argument FormatArgument(const T& value) {
  constexpr bool character = std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
                             std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !character) {
    return value;
  } else {
    return ToText(value);
  }
}

// `format` filled with `args`, or none when it cannot be; see composite_format.h.
template <class... Args>
std::optional<std::string> TryFormat(std::string_view format, const Args&... args) {
  const CompositeFormat::Argument list[] = {FormatArgument(args)..., std::string()};
  return CompositeFormat::Fill(format, std::span(list, sizeof...(Args)));
}
}  // namespace detail

namespace StringExtension {

// Fills the items "{0}", "{1,5}", "{0:F2}" and so on (composite_format.h). Without arguments, or when they do not
// fit, `self` comes back as it is.
template <class... Args>
std::string Format(std::string_view self, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return std::string(self);
  } else {
    return detail::TryFormat(self, args...).value_or(std::string(self));
  }
}

}  // namespace StringExtension
}  // namespace BaseFramework
