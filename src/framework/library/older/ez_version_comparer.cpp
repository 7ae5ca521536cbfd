/*
 * Compares dotted version texts part by part as integers, from the left, and the first difference
 * decides: "1.10" is above "1.9".
 */
#include "framework/library/older/ez_version_comparer.h"

#include "framework/text/parsing.h"

namespace Lexivo::EzVersionComparer {

int VerCompare(std::string_view ver1, std::string_view Ver2) {
  auto first = BaseFramework::Split(ver1, ".");
  auto second = BaseFramework::Split(Ver2, ".");
  // Pads the shorter list with empty parts, which read as 0, so "1.2" equals "1.2.0".
  first.resize(std::max(first.size(), second.size()));
  second.resize(first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    const int a = coverStringToInt(first[i]);
    const int b = coverStringToInt(second[i]);
    if (a != b) return a > b ? 1 : -1;
  }
  return 0;
}

int coverStringToInt(std::string_view str) { return BaseFramework::TryParse<int>(str).value_or(0); }

}  // namespace Lexivo::EzVersionComparer
