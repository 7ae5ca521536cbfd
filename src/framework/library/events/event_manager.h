#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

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
    ByEventType& stored = eventListeners_[type];
    for (const auto& [eventType, listeners] : stored) {
      if (eventType != typeid(T) && listeners->Any()) {
        throw std::invalid_argument("the listeners of " + type + " take another event type");
      }
    }
    if (!Find<T>(type)) stored[typeid(T)] = std::make_unique<Listeners<T>>();
    return Find<T>(type)->Subscribe(std::move(listener));
  }

  template <class T>
  void UnRegistEvent(const std::string& type, Subscription listener) {
    if (auto* listeners = Find<T>(type)) listeners->Unsubscribe(listener);
  }
  // Removes every listener of the name.
  template <class T = BaseEvent<>>
  void UnRegistEvent(const std::string& type, std::nullptr_t = nullptr) {
    if (const auto stored = eventListeners_.find(type); stored != eventListeners_.end()) RemoveAll(stored->second);
  }
  void RemoveAllListeners() {
    for (const auto& [type, stored] : eventListeners_) RemoveAll(stored);
  }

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
    virtual void RemoveAll() = 0;
  };
  template <class T>
  struct Listeners : AnyListeners, Event<const T&> {
    bool Any() const override { return this->HasListeners(); }
    void RemoveAll() override { this->Clear(); }
  };
  using ByEventType = std::map<std::type_index, std::unique_ptr<AnyListeners>>;

  static void RemoveAll(const ByEventType& stored) {
    for (const auto& [eventType, listeners] : stored) listeners->RemoveAll();
  }

  template <class T>
  Listeners<T>* Find(const std::string& type) {
    const auto stored = eventListeners_.find(type);
    if (stored == eventListeners_.end()) return nullptr;
    const auto listeners = stored->second.find(typeid(T));
    return listeners == stored->second.end() ? nullptr : static_cast<Listeners<T>*>(listeners->second.get());
  }

  // Lists are emptied, never dropped: a new one would hand out the old subscriptions again, and unregistering a
  // listener that is gone already would remove a newcomer.
  std::map<std::string, ByEventType> eventListeners_;
};

}  // namespace BaseFramework
