#pragma once

#include <functional>
#include <future>
#include <type_traits>

namespace engine::Background {

// Makes all work started from now on finish before Start returns, so that runs repeat exactly. It still runs on a
// thread of its own while the caller waits, so it costs the calling thread the same time as in a free run.
void SetAtOnce(bool at_once);
bool AtOnce();

// Runs `work` on a thread of its own. It must touch nothing that another thread uses without a lock.
template <class Work>
std::future<std::invoke_result_t<Work>> Start(Work work) {
  auto result = std::async(std::launch::async, std::move(work));
  if (AtOnce()) result.wait();
  return result;
}

// Runs `work` on a thread of its own once the work queued before it has finished, so that queued work happens in the
// order given. Shutdown waits for the last.
void Queue(std::function<void()> work);

// Lets go of `thing` on another thread: for large buffers, whose return to the system takes long enough to show in a
// frame.
template <class Thing>
void Release(Thing&& thing) {
  Queue([held = std::make_shared<std::decay_t<Thing>>(std::forward<Thing>(thing))]() mutable { held.reset(); });
}

}  // namespace engine::Background
