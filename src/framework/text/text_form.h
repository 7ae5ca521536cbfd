#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <type_traits>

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
std::string FormatOrKeep(std::string_view format, fmt::format_args args);

// Numbers stay numbers, so that a placeholder can give them a width or a precision.
template <class T>
auto FormatArgument(const T& value) {
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    return value;
  } else {
    return ToText(value);
  }
}
}  // namespace detail

namespace StringExtension {

// Fills "{0}", "{1}" and so on. Without arguments, or when they do not fit, `self` comes back as it is.
template <class... Args>
std::string Format(std::string_view self, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return std::string(self);
  } else {
    return detail::FormatOrKeep(self, fmt::make_format_args(detail::FormatArgument(args)...));
  }
}

}  // namespace StringExtension
}  // namespace BaseFramework
