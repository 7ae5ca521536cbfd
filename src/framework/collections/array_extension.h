#pragma once

#include <vector>

#include "framework/collections/emptiness.h"
#include "framework/log/log.h"

namespace BaseFramework {

// A two-dimensional array, stored row by row.
template <class T>
struct Array2D {
  int columns = 0;
  std::vector<T> items;

  int rows() const { return columns > 0 ? static_cast<int>(items.size()) / columns : 0; }
  bool empty() const { return rows() == 0; }
  T& at(int row, int column) { return items[row * columns + column]; }
};

// Operations on an array, given by a pointer that may be null. A soft failure is a warning and changes nothing.
namespace ArrayExtension {

using namespace Emptiness;

inline constexpr std::string_view kLogTag = "ArrayExtension";

// Calls action(index, item).
template <class T, class Visit>
std::vector<T>* ForEach(std::vector<T>* self, Visit action) {
  if (!self) Log::W(kLogTag, "{0} Array is null!", TypeExtension::GetTypeName<T>());
  for (int i = 0; self && i < std::ssize(*self); ++i) action(i, (*self)[i]);
  return self;
}

// Calls action(row, column, item), row by row.
template <class T, class Visit>
Array2D<T>* ForEach(Array2D<T>* self, Visit action) {
  if (!self) Log::W(kLogTag, "Array is null!");
  for (int row = 0; self && row < self->rows(); ++row) {
    for (int column = 0; column < self->columns; ++column) action(row, column, self->at(row, column));
  }
  return self;
}

// Reads each row as a pair: action(first, second) or action(row, first, second). Narrower rows are skipped.
// It has a name of its own because for an array of integers the actions could not be told apart.
template <class T, class Visit>
Array2D<T>* ForEachPair(Array2D<T>* self, Visit action) {
  return ForEach(self, [&](int row, int column, T& second) {
    if (column != 1) return;
    if constexpr (std::is_invocable_v<Visit, T&, T&>) {
      action(self->at(row, 0), second);
    } else {
      action(row, self->at(row, 0), second);
    }
  });
}

template <class T>
std::vector<T> Copy(const std::vector<T>* self) {
  return self ? *self : std::vector<T>();
}

// A range that does not fit gives the whole array.
template <class T>
std::vector<T> SubArray(const std::vector<T>* self, int sourceIndex, int length) {
  if (!self || sourceIndex < 0 || sourceIndex >= std::ssize(*self) || length < 0 ||
      length > std::ssize(*self) - sourceIndex) {
    Log::W(kLogTag, "SubArray Error");
    return Copy(self);
  }
  return {self->begin() + sourceIndex, self->begin() + sourceIndex + length};
}
template <class T>
std::vector<T> SubArray(const std::vector<T>* self, int length) {
  return SubArray(self, 0, length);
}

}  // namespace ArrayExtension
}  // namespace BaseFramework
