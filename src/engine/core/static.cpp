#include "engine/core/static.h"

#include <mutex>
#include <optional>
#include <vector>

namespace engine {
namespace {

struct Entry {
  std::atomic<void*>* slot;
  void (*destroy)(void*);
};

// Recursive, because one static's constructor may use another.
std::recursive_mutex mutex;

// Never destroyed, so that what it lists stays reachable while the process exits.
std::vector<Entry>& Entries() {
  static auto* entries = new std::vector<Entry>;
  return *entries;
}

std::optional<Entry> TakeNewest() {
  const std::lock_guard lock(mutex);
  if (Entries().empty()) return std::nullopt;
  const Entry entry = Entries().back();
  Entries().pop_back();
  return entry;
}

}  // namespace

void* detail::MakeStatic(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*)) {
  const std::lock_guard lock(mutex);
  if (!slot.load()) {
    slot.store(make());
    Entries().push_back({&slot, destroy});
  }
  return slot.load();
}

void ResetStatics() {
  // A destructor may join a thread that still uses statics, so the lock is not held and the slot is cleared last.
  while (const auto entry = TakeNewest()) {
    entry->destroy(entry->slot->load());
    entry->slot->store(nullptr);
  }
}

}  // namespace engine
