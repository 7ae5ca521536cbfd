#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "framework/collections/emptiness.h"
#include "framework/collections/ez_collections.h"
#include "framework/log/log.h"

// Operations on a sequence, given by a pointer that may be null. A soft failure is a warning and changes nothing.
namespace BaseFramework::IEnumerableExtension {

template <class Sequence, class Visit>
Sequence* ForEach(Sequence* self, Visit action) {
  if (!self) {
    Log::W("IEnumerableExtension", "IEnumerable is null!");
    return self;
  }
  for (auto&& item : *self) action(item);
  return self;
}

template <class Sequence>
auto Copy(const Sequence* self) {
  using List = std::vector<std::iter_value_t<decltype(std::begin(*self))>>;
  return self ? List(std::begin(*self), std::end(*self)) : List();
}

}  // namespace BaseFramework::IEnumerableExtension

// The same for a list with indices.
namespace BaseFramework::ListExtension {

using namespace Emptiness;
using IEnumerableExtension::Copy;

template <class List>
using Item = typename List::value_type;

namespace checks {
inline constexpr std::string_view kTag = "ListExtension";

bool Exists(const auto* list) {
  if (!list) Log::W(kTag, "List is null");
  return list != nullptr;
}
bool HasItems(const auto* list) {
  if (list && list->empty()) Log::W(kTag, "List is empty");
  return Exists(list) && !list->empty();
}
bool HasIndex(const auto* list, int index) { return list && index >= 0 && index < std::ssize(*list); }
}  // namespace checks

// Calls action(index, item).
template <class List, class Visit>
List* ForEach(List* self, Visit action) {
  if (!checks::Exists(self)) return self;
  for (int i = 0; i < std::ssize(*self); ++i) action(i, (*self)[i]);
  return self;
}

// Calls action(item) or action(index, item). The action may remove the item that it is given.
template <class List, class Visit>
List* ForEachReverse(List* self, Visit action) {
  if (!checks::Exists(self)) return self;
  for (int i = static_cast<int>(self->size()) - 1; i >= 0; --i) {
    if constexpr (std::is_invocable_v<Visit, int, decltype((*self)[i])>) {
      action(i, self->at(i));
    } else {
      action(self->at(i));
    }
  }
  return self;
}

template <class List>
List* Swap(List* self, int x, int y) {
  if (checks::HasIndex(self, x) && checks::HasIndex(self, y)) std::swap((*self)[x], (*self)[y]);
  return self;
}

template <class List>
std::optional<Item<List>> GetRandomItem(const List* self) {
  if (!checks::HasItems(self)) return std::nullopt;
  return (*self)[engine::Random::Int(0, static_cast<int>(self->size()))];
}

template <class List>
std::optional<Item<List>> RemoveFirst(List* self) {
  if (!checks::HasItems(self)) return std::nullopt;
  Item<List> first = std::move(self->front());
  self->erase(self->begin());
  return first;
}

template <class List>
std::optional<Item<List>> RemoveLast(List* self) {
  if (!checks::HasItems(self)) return std::nullopt;
  Item<List> last = std::move(self->back());
  self->pop_back();
  return last;
}

// Up to `count` distinct indices, drawn from the items that `isUsed` accepts, or from all without it.
template <class List>
std::set<int> GetRandomItemIndex(const List* self, int count, std::function<bool(const Item<List>&)> isUsed = {}) {
  std::vector<int> candidates;
  for (int i = 0; checks::HasIndex(self, i); ++i) {
    if (!isUsed || isUsed((*self)[i])) candidates.push_back(i);
  }
  std::set<int> drawn;
  while (std::ssize(drawn) < count && !candidates.empty()) {
    std::swap(candidates[engine::Random::Int(0, static_cast<int>(candidates.size()))], candidates.back());
    drawn.insert(candidates.back());
    candidates.pop_back();
  }
  return drawn;
}

// Swaps the first `keepItem` to `keepIndex`, unless an equal item is there already.
template <class List>
void KeepItemInIndex(List* self, const Item<List>& keepItem, int keepIndex) {
  if constexpr (std::is_pointer_v<Item<List>> || requires { keepItem.get(); }) {
    if (!keepItem) return;
  }
  if (!checks::HasIndex(self, keepIndex) || (*self)[keepIndex] == keepItem) return;
  const auto found = std::find(self->begin(), self->end(), keepItem);
  if (found == self->end()) return Log::W(checks::kTag, "KeepItemInIndex, this item:[{0}] not in IList", keepItem);
  std::swap(*found, (*self)[keepIndex]);
}

template <class List>
void Shuffle(List* self, int count = -1) {
  if (self) Lexivo::ListExtension::Shuffle(*self, count);
}

}  // namespace BaseFramework::ListExtension
