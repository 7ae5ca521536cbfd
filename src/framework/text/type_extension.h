#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace BaseFramework::TypeExtension {

// The name without namespaces. A template's name is followed by `format` filled with its first argument's name.
std::string ReadableName(const std::type_info& type, std::string_view format = "<{0}>");

template <class T>
std::string GetTypeName() {
  return ReadableName(typeid(T), "");
}

template <class T>
bool IsTypeof(const std::type_info& self) {
  return self == typeid(T);
}
template <class T>
bool EqualsType(const std::type_info& self) {
  return IsTypeof<T>(self);
}
template <class T>
bool IsNotTypeof(const std::type_info& self) {
  return !IsTypeof<T>(self);
}

namespace detail {
template <class T>
inline constexpr bool kSimple =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_convertible_v<T, std::string_view>;
template <template <class...> class Generic, class First, class... Rest>
inline constexpr bool kSimple<Generic<First, Rest...>> =
    !std::is_same_v<Generic<First, Rest...>, std::optional<First>> && kSimple<First>;
}  // namespace detail

// True of numbers, enumerations and texts. A template is judged by its first argument, but an optional is never simple.
template <class T>
constexpr bool IsSimple() {
  return detail::kSimple<T>;
}

}  // namespace BaseFramework::TypeExtension
