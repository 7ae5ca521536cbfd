#pragma once

#include <deque>
#include <mutex>

#include "engine/core/event.h"

namespace engine {

// Brings work from the phone's threads to the main thread, first in, first out.
class ActionQueue {
 public:
  // From any thread.
  void Add(Action action);

  // Runs the queued actions, and those they add, outside the lock. An exception leaves the rest queued.
  void Drain();

 private:
  std::mutex mutex_;
  std::deque<Action> actions_;
};

}  // namespace engine
