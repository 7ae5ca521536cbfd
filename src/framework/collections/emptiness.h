#pragma once

#include <iterator>

// The emptiness tests that lists, arrays and dictionaries share. Each takes a collection, or a pointer to one.
namespace BaseFramework::Emptiness {

template <class Collection>
bool IsNullOrEmpty(const Collection& self) {
  if constexpr (requires { std::empty(self); }) {
    return std::empty(self);
  } else {
    return !self || std::empty(*self);
  }
}
bool IsEmptyOrNull(const auto& self) { return IsNullOrEmpty(self); }
bool IsNotNullAndEmpty(const auto& self) { return !IsNullOrEmpty(self); }
bool IsNotEmptyAndNull(const auto& self) { return !IsNullOrEmpty(self); }
bool Any(const auto& self) { return !IsNullOrEmpty(self); }

}  // namespace BaseFramework::Emptiness

namespace BaseFramework::ClassExtension {

bool IsNull(const auto& self) { return !self; }
bool IsNotNull(const auto& self) { return !IsNull(self); }

}  // namespace BaseFramework::ClassExtension
