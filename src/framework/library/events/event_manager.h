#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/singleton/framework_singleton.h"

namespace BaseFramework {

// BaseEvent<> is a bare name; BaseEvent<T> carries data too.
template <class T = void>
struct BaseEvent;
template <>
struct BaseEvent<void> {
  std::string type;
};
template <class T>
struct BaseEvent : BaseEvent<void> {
  T data;
};

// An event bus. The listeners of one name all take the same event type, and hear only events of exactly that type.
class EventManager : public Singleton<EventManager> {
 public:
  // Returns what identifies the listener to UnRegistEvent. Throws std::invalid_argument when the name has listeners of
  // another type.
  template <class T>
  Subscription RegistEvent(const std::string& type, std::function<void(const T&)> listener) {
    if (type.empty()) return Subscription::None;
    std::unique_ptr<AnyListeners>& stored = eventListeners_[type];
    if (!Find<T>(type)) {
      if (stored && stored->Any()) throw std::invalid_argument("the listeners of " + type + " take another event type");
      stored = std::make_unique<Listeners<T>>();
    }
    return Find<T>(type)->Subscribe(std::move(listener));
  }

  template <class T>
  void UnRegistEvent(const std::string& type, Subscription listener) {
    if (auto* listeners = Find<T>(type)) listeners->Unsubscribe(listener);
  }
  // Removes every listener of the name.
  template <class T = BaseEvent<>>
  void UnRegistEvent(const std::string& type, std::nullptr_t = nullptr) {
    eventListeners_.erase(type);
  }
  void RemoveAllListeners() { eventListeners_.clear(); }

  template <std::derived_from<BaseEvent<>> T>
  void DispatchEvent(const T& evt) {
    if (auto* listeners = Find<T>(evt.type)) (*listeners)(evt);
  }
  void DispatchEvent(const std::string& type) { DispatchEvent(BaseEvent<>{type}); }
  template <class T>
  void DispatchEventWith(const std::string& type, T data) {
    DispatchEvent(BaseEvent<T>{{type}, std::move(data)});
  }

  void OnSingletonDestroy() override { RemoveAllListeners(); }

 private:
  struct AnyListeners {
    virtual ~AnyListeners() = default;
    virtual bool Any() const = 0;
  };
  template <class T>
  struct Listeners : AnyListeners, Event<const T&> {
    bool Any() const override { return this->HasListeners(); }
  };

  template <class T>
  Listeners<T>* Find(const std::string& type) {
    const auto stored = eventListeners_.find(type);
    return stored == eventListeners_.end() ? nullptr : dynamic_cast<Listeners<T>*>(stored->second.get());
  }

  std::map<std::string, std::unique_ptr<AnyListeners>> eventListeners_;
};

}  // namespace BaseFramework
