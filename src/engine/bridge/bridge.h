#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/bridge/value.h"

// The game's only way to the phone: calls by Android class and method name. A host answers them by defining classes.
// Usable from any thread; a call runs on the thread that makes it. All of it is forgotten at shutdown.
//
// A call never throws: a failure on the other side is an error line and answers null. Without a host every call
// answers null silently.
namespace engine::Bridge {

// The class whose static field "currentActivity" is the game's activity.
inline constexpr std::string_view kPlayerClass = "com.lexivo.engine.Player";
// The game's activity class is the application identifier, a dot and this.
inline constexpr std::string_view kPlayerActivityName = "PlayerActivity";
// The class of the objects that MakeMap gives.
inline constexpr std::string_view kMapClass = "java.util.HashMap";
// Has the one method run().
inline constexpr std::string_view kRunnableInterface = "java.lang.Runnable";

// ---- The game's side ----

// True once a host has defined a class or a fallback.
bool IsAndroid();

Value CallStaticWith(std::string_view class_name, std::string_view method, List arguments);
Value NewWith(std::string_view class_name, List arguments);
Value GetStatic(std::string_view class_name, std::string_view field);

template <class... Arguments>
Value CallStatic(std::string_view class_name, std::string_view method, Arguments&&... arguments) {
  return CallStaticWith(class_name, method, List{Value(std::forward<Arguments>(arguments))...});
}

template <class... Arguments>
Value New(std::string_view class_name, Arguments&&... arguments) {
  return NewWith(class_name, List{Value(std::forward<Arguments>(arguments))...});
}

// An array object made through "java.lang.reflect.Array".
Value NewArray(std::string_view item_class, const List& items);

Value MakeProxy(std::string_view interface_name, Methods methods);
Value MakeRunnable(std::function<void()> action);

// ---- The host's side ----

struct Class {
  Methods methods;                                   // The static ones.
  std::map<std::string, Value, std::less<>> fields;  // The static ones.
  Method construct;                                  // Answers the new object.
};

// Replaces an earlier definition of the name.
void Define(std::string_view class_name, Class definition);

// Defines the classes that every phone has: java.util.HashMap, java.lang.String, java.lang.Class,
// java.lang.reflect.Array, java.lang.StackTraceElement, whose Entries are class, method, file and line, and
// java.lang.Exception with getMessage and getStackTrace.
void DefineCoreClasses();

// A ready "java.util.HashMap" of texts with put, get, containsKey, keySet and size, which keeps its order.
// Read one with `value.AsObject()->Entries()`.
Value MakeMap(TextMap entries = {});

// The phone's threads. Each starts with its first task and runs its tasks in order.
enum class Thread { kUi, kBackground };

// The activity's runOnUiThread posts to kUi. An exception that leaves a task becomes an error line.
void Post(Thread thread, std::function<void()> task);
bool IsOn(Thread thread);

// ---- For the application, the driver and tests ----

// Returns once no task is queued or running, including those that tasks post.
void WaitUntilIdle();

// While held, tasks run only inside WaitUntilIdle, one at a time in the order posted, so that runs repeat exactly.
void HoldThreads(bool hold);

// Drops the queued tasks, waits for the running ones and refuses further ones: the first step of a shutdown.
void StopThreads();

struct Call {
  enum class Kind { kStatic, kInstance, kNew, kField };
  Kind kind;
  std::string class_name;
  std::string method;  // "<init>" for kNew, the field's name for kField.
  Args args;
};

// Is told of every call from the game to the host before it runs, on the calling thread, one call at a time.
// An empty function removes it.
void SetObserver(std::function<void(const Call&)> observer);

// Answers the static calls, constructions and field reads that no defined class answers.
void SetFallback(std::function<Value(const Call&)> fallback);

}  // namespace engine::Bridge
