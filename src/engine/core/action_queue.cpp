/*
 * Queues actions under a mutex and runs each with the mutex released, so an action may call Add
 * without deadlock.
 */
#include "engine/core/action_queue.h"

namespace engine {

void ActionQueue::Add(Action action) {
  if (!action) return;
  const std::lock_guard lock(mutex_);
  actions_.push_back(std::move(action));
}

void ActionQueue::Drain() {
  while (true) {
    std::unique_lock lock(mutex_);
    if (actions_.empty()) return;
    const Action action = std::move(actions_.front());
    actions_.pop_front();
    lock.unlock();
    action();
  }
}

}  // namespace engine
