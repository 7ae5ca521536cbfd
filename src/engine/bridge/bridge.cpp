/*
 * Carries the game's calls to whatever the host has defined. Static calls, constructions and field
 * reads go through Dispatch, which tells the observer and then has Route pick a class definition
 * or the fallback; a call on an object skips the routing and goes straight to its Invoke. Both
 * paths run inside Guarded with the answer preset to null, so a throw leaves null. The host and
 * the observer have separate mutexes, and the host's is released before a definition or fallback
 * runs.
 */
#include "engine/bridge/bridge.h"

#include <mutex>
#include <stdexcept>

#include "engine/core/console.h"
#include "engine/core/static.h"

namespace engine::Bridge {
namespace {

struct Host {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const Class>, std::less<>> classes;
  std::function<Value(const Call&)> fallback;
};

struct Observer {
  std::recursive_mutex mutex;
  std::function<void(const Call&)> function;
};

Static<Host> host;
Static<Observer> observer;

// The mutex is recursive because the observer may itself make a bridge call, which comes back here
// on the same thread.
void Tell(const Call& call) {
  const std::lock_guard lock(observer->mutex);
  if (observer->function) observer->function(call);
}

// An empty optional means that the class lacks the member and sends Route on to the fallback. A
// null Value is a real answer and ends the search.
std::optional<Value> Answer(const Class& definition, const Call& call) {
  if (call.kind == Call::Kind::kNew) {
    if (definition.construct) return definition.construct(call.args);
  } else if (call.kind == Call::Kind::kField) {
    if (const auto field = definition.fields.find(call.method); field != definition.fields.end()) return field->second;
  } else if (const auto method = definition.methods.find(call.method); method != definition.methods.end()) {
    return method->second(call.args);
  }
  return std::nullopt;
}

// The lock is let go before the host runs, since the host may call back and the game call again.
Value Route(const Call& call) {
  std::unique_lock lock(host->mutex);
  const auto entry = host->classes.find(call.class_name);
  // Sharing the definition keeps it alive through the call even if Define replaces the class
  // meanwhile.
  const auto definition = entry == host->classes.end() ? nullptr : entry->second;
  const auto fallback = host->fallback;
  lock.unlock();

  if (auto answer = definition ? Answer(*definition, call) : std::nullopt) return std::move(*answer);
  if (fallback) return fallback(call);
  // IsAndroid locks the host's mutex again, so the unlock above must come first.
  if (IsAndroid()) throw std::runtime_error(fmt::format("the host has no {}.{}", call.class_name, call.method));
  return {};
}

Value Dispatch(const Call& call) {
  Value answer;
  Guarded([&] {
    Tell(call);
    answer = Route(call);
  });
  return answer;
}

}  // namespace

Value Value::CallWith(std::string_view method, List arguments) const {
  Value answer;
  // This pointer keeps the object alive even if the method overwrites the Value it was called
  // through.
  const auto object = AsObject();
  if (!object) return answer;
  // The qualifier is needed because inside Value the plain name Call means the member function.
  const Bridge::Call call{Bridge::Call::Kind::kInstance, object->class_name(), std::string(method),
                          Args(std::move(arguments))};
  Guarded([&] {
    if (!AsObject<Proxy>()) Tell(call);
    answer = object->Invoke(method, call.args);
  });
  return answer;
}

bool IsAndroid() {
  const std::lock_guard lock(host->mutex);
  return !host->classes.empty() || host->fallback;
}

Value CallStaticWith(std::string_view class_name, std::string_view method, List arguments) {
  return Dispatch({Call::Kind::kStatic, std::string(class_name), std::string(method), Args(std::move(arguments))});
}

Value NewWith(std::string_view class_name, List arguments) {
  return Dispatch({Call::Kind::kNew, std::string(class_name), "<init>", Args(std::move(arguments))});
}

Value GetStatic(std::string_view class_name, std::string_view field) {
  return Dispatch({Call::Kind::kField, std::string(class_name), std::string(field), {}});
}

Value MakeProxy(std::string_view interface_name, Methods methods) {
  return std::make_shared<Proxy>(std::string(interface_name), std::move(methods));
}

Value MakeRunnable(std::function<void()> action) {
  return MakeProxy(kRunnableInterface, {{"run", [action = std::move(action)](const Args&) { action(); }}});
}

void Define(std::string_view class_name, Class definition) {
  const std::lock_guard lock(host->mutex);
  host->classes[std::string(class_name)] = std::make_shared<const Class>(std::move(definition));
}

void SetObserver(std::function<void(const Call&)> function) {
  const std::lock_guard lock(observer->mutex);
  observer->function = std::move(function);
}

void SetFallback(std::function<Value(const Call&)> fallback) {
  const std::lock_guard lock(host->mutex);
  host->fallback = std::move(fallback);
}

}  // namespace engine::Bridge
