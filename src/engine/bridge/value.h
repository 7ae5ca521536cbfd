#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine::Bridge {

class Object;
class Value;

using Bytes = std::vector<uint8_t>;
using List = std::vector<Value>;
using TextMap = std::vector<std::pair<std::string, std::string>>;

// What crosses the bridge: null, a boolean, an int, a long, a float, a double, a text, bytes, an array or an object.
// The C++ type picks the Android type, so a long must be passed as int64_t.
class Value {
 public:
  using Data = std::variant<std::monostate, bool, int, int64_t, float, double, std::string, Bytes, List,
                            std::shared_ptr<Object>>;

  // NOLINTBEGIN(google-explicit-constructor): arguments are written as plain values.
  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool value) : data_(value) {}
  Value(int value) : data_(value) {}
  Value(int64_t value) : data_(value) {}
  Value(float value) : data_(value) {}
  Value(double value) : data_(value) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(Bytes bytes) : data_(std::move(bytes)) {}
  template <std::derived_from<Object> T>
  Value(std::shared_ptr<T> object) {
    if (object) data_ = std::shared_ptr<Object>(std::move(object));
  }
  // NOLINTEND(google-explicit-constructor)
  static Value Array(List items);

  const Data& data() const { return data_; }
  bool IsNull() const { return Is<std::monostate>(); }
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(data_);
  }

  // A value of another kind gives false, zero or something empty; numbers widen.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsLong() const;
  double AsDouble() const;
  std::string AsString() const;
  Bytes AsBytes() const;
  List AsArray() const;
  // The object, when this is one of class T.
  template <class T = Object>
  std::shared_ptr<T> AsObject() const {
    const auto* object = std::get_if<std::shared_ptr<Object>>(&data_);
    return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
  }

  // Calls a method of this object, on the calling thread. Anything but an object answers null.
  template <class... Arguments>
  Value Call(std::string_view method, Arguments&&... arguments) const {
    return CallWith(method, List{Value(std::forward<Arguments>(arguments))...});
  }
  Value CallWith(std::string_view method, List arguments) const;

  // The text form: a text itself, "null", "true", a number's digits, or what an object's toString answers.
  std::string ToText() const;
  // JSON text. Bytes show as their count, and an object as its entries or else as its class name.
  std::string ToJson() const;

 private:
  Data data_;
};

// The arguments of a call. One that was not passed reads as null.
class Args {
 public:
  Args() = default;
  explicit Args(List values) : values_(std::move(values)) {}

  const Value& operator[](size_t index) const;
  size_t size() const { return values_.size(); }
  const List& values() const { return values_; }

 private:
  List values_;
};

// Any function of `const Args&`; one that returns nothing answers null.
class Method {
 public:
  Method() = default;
  template <std::invocable<const Args&> Function>
  Method(Function function)  // NOLINT(google-explicit-constructor): tables of methods are written as lambdas.
      : function_([function = std::move(function)](const Args& args) mutable -> Value {
          if constexpr (std::is_void_v<decltype(function(args))>) {
            function(args);
            return {};
          } else {
            return function(args);
          }
        }) {}

  explicit operator bool() const { return static_cast<bool>(function_); }
  Value operator()(const Args& args) const { return function_(args); }

 private:
  std::function<Value(const Args&)> function_;
};

using Methods = std::map<std::string, Method, std::less<>>;

// An instance of an Android class: a table of methods, or a subclass that overrides Invoke. It lives as long as a Value
// holds it, and may be called from any thread.
class Object : public std::enable_shared_from_this<Object> {
 public:
  explicit Object(std::string class_name, Methods methods = {})
      : class_name_(std::move(class_name)), methods_(std::move(methods)) {}
  virtual ~Object() = default;

  const std::string& class_name() const { return class_name_; }

  // Throws std::runtime_error for a method that the object does not have.
  virtual Value Invoke(std::string_view method, const Args& args);
  // The content of a map, in order; none for any other object.
  virtual std::optional<TextMap> Entries() const { return std::nullopt; }

 private:
  std::string class_name_;
  Methods methods_;
};

// The game's implementation of an Android interface. The host calls it with Value::Call, from any of its threads.
// Observers are not told of these calls.
class Proxy : public Object {
 public:
  using Object::Object;
};

}  // namespace engine::Bridge
