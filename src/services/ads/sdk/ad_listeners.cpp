/*
 * Keeps the one analytics listener behind a mutex and delivers events to it through the
 * main-thread queue.
 */
#include "services/ads/sdk/ad_listeners.h"

#include <mutex>

#include "engine/core/static.h"
#include "services/ads/sdk/ad_looper.h"

namespace ADSDKv3::Common::AdEventHelper {
namespace {

struct State {
  std::mutex mutex;
  std::shared_ptr<IEventListener> eventListener;
};

engine::Static<State> state;

// Returns a copy, so the lock is free before the listener is called and the listener stays alive
// if it is replaced meanwhile.
std::shared_ptr<IEventListener> Listener() {
  const std::lock_guard lock(state->mutex);
  return state->eventListener;
}

}  // namespace

bool IsActive() { return Listener() != nullptr; }

void SetEventListener(std::shared_ptr<IEventListener> listener) {
  const std::lock_guard lock(state->mutex);
  state->eventListener = std::move(listener);
}

void SendEvent(std::string eventName, EventValues values) {
  ThreadHelper::ExecuteOnMainThread([eventName = std::move(eventName), values = std::move(values)] {
    // Looked up when the action runs, so a listener replaced after posting does not get the event.
    if (const auto listener = Listener()) listener->SendEvent(eventName, values);
  });
}

}  // namespace ADSDKv3::Common::AdEventHelper
