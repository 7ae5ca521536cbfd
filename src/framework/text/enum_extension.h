#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/text/parsing.h"

namespace BaseFramework::EnumExtension {

// The member that the text names exactly, or whose number it is; the zero value for an empty text. Throws
// std::invalid_argument for any other. The enumeration has an EnumMembers(T) beside it that lists (name, member) pairs.
template <class T>
T ToEnum(std::string_view self) {
  if (self.empty()) return T{};
  for (const auto& [name, member] : EnumMembers(T{})) {
    if (name == Trim(self) || TryParse<int>(self) == static_cast<int>(member)) return member;
  }
  throw std::invalid_argument("no member is named \"" + std::string(self) + "\"");
}

}  // namespace BaseFramework::EnumExtension
