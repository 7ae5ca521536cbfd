#pragma once

#include <string_view>

namespace Lexivo::EzVersionComparer {

// 1 when `ver1` is the higher, -1 when it is the lower, else 0. A part that is missing or no integer counts as 0.
int VerCompare(std::string_view ver1, std::string_view Ver2);
// 0 when it is no integer.
int coverStringToInt(std::string_view str);

}  // namespace Lexivo::EzVersionComparer
