#pragma once

#include <optional>
#include <string_view>

namespace BaseFramework {

// Shorter texts first, equal lengths by their UTF-16 code units, a null text before all others. Also a "less" for
// sorts.
struct StringLengthComparer {
  static int Compare(std::optional<std::string_view> x, std::optional<std::string_view> y);
  bool operator()(std::string_view x, std::string_view y) const { return Compare(x, y) < 0; }
};

}  // namespace BaseFramework

namespace Lexivo {

// The order of word lists: the same, but equal lengths are alphabetical whatever their case.
struct StringLengthComparer {
  static int Compare(std::optional<std::string_view> x, std::optional<std::string_view> y);
  bool operator()(std::string_view x, std::string_view y) const { return Compare(x, y) < 0; }
};

}  // namespace Lexivo
