/*
 * Collects callbacks under a mutex, then closes the list and runs them in the order they were
 * added.
 */
#include "engine/app/shutdown.h"

#include <mutex>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/static.h"

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  std::vector<std::function<void()>> stops;
  bool closed = false;
};
Static<State> state;

}  // namespace

bool BeforeShutdown(std::function<void()> stop) {
  const std::lock_guard lock(state->mutex);
  if (!state->closed) state->stops.push_back(std::move(stop));
  return !state->closed;
}

void RunBeforeShutdown() {
  {
    const std::lock_guard lock(state->mutex);
    state->closed = true;
  }
  // Runs unlocked: the closed list no longer changes, and a stop that calls BeforeShutdown gets
  // false instead of a deadlock.
  for (const auto& stop : state->stops) Guarded(stop);
}

}  // namespace engine
