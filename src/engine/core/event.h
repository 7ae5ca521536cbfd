#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/ref.h"

namespace engine {

using Action = std::function<void()>;

// Names one listener of one event.
enum class Subscription { None };

// Listeners, called in the order they subscribed. A listener may subscribe, unsubscribe or destroy the event; one
// added during a raise is first called by the next. A copy of an event has no listeners. Main thread only.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) = delete;

  // Listens until `owner` is destroyed, so the callback may capture it. An empty callback adds nothing.
  Subscription Subscribe(const Object& owner, Callback callback) { return Add(owner.id(), std::move(callback)); }
  // Listens for as long as the event lives: the callback captures only values and Refs.
  Subscription Subscribe(Callback callback) { return Add(std::nullopt, std::move(callback)); }

  void Unsubscribe(Subscription subscription) {
    EndWhere([&](const Listener& listener) { return listener.subscription == subscription; });
  }
  void Unsubscribe(const Object& owner) {
    EndWhere([&](const Listener& listener) { return listener.owner == owner.id(); });
  }
  void Clear() {
    EndWhere([](const Listener&) { return true; });
    listeners_.reset();
  }

  bool HasListeners() const {
    if (!listeners_) return false;
    for (const auto& listener : *listeners_) {
      if (listener->IsLive()) return true;
    }
    return false;
  }

  void operator()(Args... args) const {
    const auto listeners = listeners_;
    if (!listeners) return;
    for (const auto& listener : *listeners) {
      if (listener->IsLive()) Guarded([&] { listener->callback(args...); });
    }
  }

 private:
  struct Listener {
    Subscription subscription;
    std::optional<ObjectId> owner;
    Callback callback;
    bool ended = false;
    bool IsLive() const { return !ended && (!owner || detail::Resolve(*owner)); }
  };
  using List = std::vector<std::shared_ptr<Listener>>;

  // The list is replaced, never changed, so a raise in progress keeps walking its own.
  Subscription Add(std::optional<ObjectId> owner, Callback callback) {
    if (!callback) return Subscription::None;
    auto list = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
    std::erase_if(*list, [](const auto& listener) { return !listener->IsLive(); });
    const auto subscription = static_cast<Subscription>(++subscriptions_);
    list->push_back(std::make_shared<Listener>(Listener{subscription, owner, std::move(callback)}));
    listeners_ = std::move(list);
    return subscription;
  }

  template <class Predicate>
  void EndWhere(Predicate matches) {
    if (!listeners_) return;
    for (const auto& listener : *listeners_) listener->ended |= matches(*listener);
  }

  std::shared_ptr<const List> listeners_;
  int subscriptions_ = 0;
};

}  // namespace engine
