#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// Composite formatting: a text with items "{index[,alignment][:format]}", where "{{" and "}}" stand for braces. A
// positive alignment pads the item on the left to that many characters, a negative one on the right. Numbers take
// the standard formats D, F, N, E, G, P and X, each with an optional precision ("D4", "F1"), or a pattern of "0",
// "#", "." and ",", such as "#,##0.00". Numbers are written in the invariant culture, and a number that lies halfway
// is rounded away from zero.
namespace BaseFramework::CompositeFormat {

// A value to fill in: a number, which a format can shape, or a text, which takes none.
class Argument {
 public:
  struct Integer {
    bool negative;
    std::uint64_t magnitude;
    int bytes;  // The width of its type, for the hexadecimal form of a negative one.
  };
  struct Real {
    double value;
    bool single;  // Written with the fewest digits that give back the float, rather than the double.
  };

  template <class T>
  requires std::is_arithmetic_v<T> Argument(T number) {  // NOLINT(google-explicit-constructor)
    if constexpr (std::is_floating_point_v<T>) {
      value_ = Real{static_cast<double>(number), std::is_same_v<T, float>};
    } else if constexpr (std::is_signed_v<T>) {
      const auto wide = static_cast<std::int64_t>(number);
      value_ = Integer{wide < 0, wide < 0 ? 0 - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide),
                       sizeof(T)};
    } else {
      value_ = Integer{false, static_cast<std::uint64_t>(number), sizeof(T)};
    }
  }
  Argument(std::string text) : value_(std::move(text)) {}  // NOLINT(google-explicit-constructor)

  const std::variant<Integer, Real, std::string>& value() const { return value_; }

 private:
  std::variant<Integer, Real, std::string> value_;
};

// None when an item is malformed, names an argument beyond the last, or has a format that its argument cannot take.
std::optional<std::string> Fill(std::string_view format, std::span<const Argument> args);

// Fill, with every number rounded from its exact decimal expansion, which is many times slower. Fill must agree with
// it byte for byte, and takes it itself only where a number may lie halfway between the digits it shows.
std::optional<std::string> FillFromExactDigits(std::string_view format, std::span<const Argument> args);

}  // namespace BaseFramework::CompositeFormat
