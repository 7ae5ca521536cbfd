/*
 * Builds the core Java classes out of Object subclasses and small lambdas. DefineCoreClasses
 * registers them with Define, after which the game reaches them by name through the ordinary call
 * path. Arrays and exceptions meet in ArrayObject: NewArray fills one through bridge calls, and an
 * Exception accepts one as its stack trace. Arguments are read without checking their number,
 * since Args gives null for a missing one.
 */
#include <algorithm>
#include <mutex>

#include "engine/bridge/bridge.h"

namespace engine::Bridge {
namespace {

// The keys are copied, so a later put does not show in a set already given out.
Value MakeKeySet(const TextMap& entries) {
  List keys;
  for (const auto& [key, value] : entries) keys.emplace_back(key);
  return std::make_shared<Object>("java.util.Set",
                                  Methods{{"size", [keys](const Args&) { return static_cast<int>(keys.size()); }},
                                          {"toArray", [keys](const Args&) { return Value::Array(keys); }}});
}

class HashMap : public Object {
 public:
  explicit HashMap(TextMap entries) : Object(std::string(kMapClass)), entries_(std::move(entries)) {}

  Value Invoke(std::string_view method, const Args& args) override {
    const std::lock_guard lock(mutex_);
    // One search serves all the methods. For size and keySet there is normally no argument, so it
    // looks for an empty key and the result goes unused.
    const auto entry = std::ranges::find(entries_, args[0].AsString(), &TextMap::value_type::first);
    const bool found = entry != entries_.end();
    if (method == "size") return static_cast<int>(entries_.size());
    if (method == "keySet") return MakeKeySet(entries_);
    if (method == "containsKey") return found;
    if (method == "get") return found ? Value(entry->second) : Value();
    if (method != "put") return Object::Invoke(method, args);
    // Answers the text that was there before and keeps the entry's place: after put("a", "1"),
    // put("a", "2") answers "1".
    if (found) return std::exchange(entry->second, args[1].AsString());
    entries_.emplace_back(args[0].AsString(), args[1].AsString());
    return {};
  }

  std::optional<TextMap> Entries() const override {
    const std::lock_guard lock(mutex_);
    return entries_;
  }

 private:
  mutable std::mutex mutex_;
  TextMap entries_;
};

struct ArrayObject : Object {
  // A negative length gives an empty array; otherwise every item starts as null.
  explicit ArrayObject(int length) : Object("java.lang.Object[]"), items(std::max(length, 0)) {}
  List items;
};

class StackTraceElement : public Object {
 public:
  explicit StackTraceElement(Args parts) : Object("java.lang.StackTraceElement"), parts_(std::move(parts)) {}

  // The parts stand in the order of the constructor's arguments: class, method, file, line. A
  // missing text reads as empty and a missing line as 0.
  std::optional<TextMap> Entries() const override {
    return TextMap{{"class", parts_[0].AsString()},
                   {"method", parts_[1].AsString()},
                   {"file", parts_[2].AsString()},
                   {"line", std::to_string(parts_[3].AsInt())}};
  }

 private:
  Args parts_;
};

class Exception : public Object {
 public:
  explicit Exception(Value message) : Object("java.lang.Exception"), message_(std::move(message)) {}

  Value Invoke(std::string_view method, const Args& args) override {
    if (method == "getMessage") return message_;
    if (method == "getStackTrace") return Value::Array(frames_);
    if (method != "setStackTrace") return Object::Invoke(method, args);
    // The items are copied, so changing the array afterwards leaves the trace alone. An argument
    // that is not an ArrayObject is ignored.
    if (const auto array = args[0].AsObject<ArrayObject>()) frames_ = array->items;
    return {};
  }

 private:
  Value message_;
  List frames_;
};

// An index outside the array makes at() throw, a negative one too, since it turns into a huge
// unsigned number.
void SetItem(const Args& args) {
  if (const auto array = args[0].AsObject<ArrayObject>()) array->items.at(args[1].AsInt()) = args[2];
}

}  // namespace

Value MakeMap(TextMap entries) { return std::make_shared<HashMap>(std::move(entries)); }

void DefineCoreClasses() {
  // A class is represented by its name alone: forName answers the text it was given, and
  // newInstance takes only the length.
  const Method first_argument = [](const Args& args) { return args[0]; };
  const Method new_array = [](const Args& args) { return std::make_shared<ArrayObject>(args[1].AsInt()); };
  Define(kMapClass, {.construct = [](const Args&) { return MakeMap(); }});
  Define("java.lang.String", {.construct = first_argument});
  Define("java.lang.Class", {.methods = {{"forName", first_argument}}});
  Define("java.lang.reflect.Array", {.methods = {{"newInstance", new_array}, {"set", &SetItem}}});
  Define("java.lang.Exception", {.construct = [](const Args& args) { return std::make_shared<Exception>(args[0]); }});
  Define("java.lang.StackTraceElement",
         {.construct = [](const Args& args) { return std::make_shared<StackTraceElement>(args); }});
}

// Makes one call for the class, one for the array and one for each item, so two items are four
// calls for the observer. Without a host the array is null and the set calls answer null.
Value NewArray(std::string_view item_class, const List& items) {
  constexpr std::string_view kArrayClass = "java.lang.reflect.Array";
  const int length = static_cast<int>(items.size());
  Value array = CallStatic(kArrayClass, "newInstance", CallStatic("java.lang.Class", "forName", item_class), length);
  for (int index = 0; index < length; ++index) CallStatic(kArrayClass, "set", array, index, items[index]);
  return array;
}

}  // namespace engine::Bridge
