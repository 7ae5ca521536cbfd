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

// Guards the list of values made.
std::mutex mutex;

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

// No lock is held while the value is made: its constructor may log, and the log's listeners may make statics of their
// own, so holding one here could deadlock against another thread that is logging. Of two threads that race to make
// the same value, the second gives its own up.
void* detail::MakeStatic(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*)) {
  void* made = make();
  void* earlier = nullptr;
  if (!slot.compare_exchange_strong(earlier, made)) {
    destroy(made);
    return earlier;
  }
  const std::lock_guard lock(mutex);
  Entries().push_back({&slot, destroy});
  return made;
}

void ResetStatics() {
  // A destructor may join a thread that still uses statics, so the lock is not held and the slot is cleared last.
  while (const auto entry = TakeNewest()) {
    entry->destroy(entry->slot->load());
    entry->slot->store(nullptr);
  }
}

}  // namespace engine
