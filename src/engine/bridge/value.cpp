/*
 * Reads, prints and calls the values that cross the bridge. The As methods look for one exact type
 * in the variant and fall back to a default, and the wider number readers use the narrower ones as
 * that default. ToText and ToJson give the two text forms, the second by visiting the variant with
 * Describer, which calls itself for nested arrays.
 */
#include "engine/bridge/value.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine::Bridge {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
T GetOr(const Value::Data& data, T fallback = {}) {
  const T* value = std::get_if<T>(&data);
  return value ? *value : fallback;
}

struct Describer {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(const Bytes& bytes) const { return bytes.size(); }
  Json operator()(const List& items) const {
    Json array = Json::array();
    for (const Value& item : items) array.push_back(std::visit(*this, item.data()));
    return array;
  }
  Json operator()(const std::shared_ptr<Object>& object) const {
    const auto entries = object->Entries();
    if (!entries) return object->class_name();
    Json map = Json::object();
    for (const auto& [key, text] : *entries) map[key] = text;
    return map;
  }
  // Takes the booleans, numbers and texts; the exact overloads above win for the other kinds.
  Json operator()(const auto& plain) const { return plain; }
};

}  // namespace

Value Value::Array(List items) {
  Value array;
  array.data_ = std::move(items);
  return array;
}

bool Value::AsBool() const { return GetOr<bool>(data_); }
int Value::AsInt() const { return GetOr<int>(data_); }
// An int 7 reads as 7L, but nothing narrows: AsInt of a long is 0.
int64_t Value::AsLong() const { return GetOr<int64_t>(data_, AsInt()); }
double Value::AsDouble() const {
  return GetOr(data_, Is<float>() ? GetOr<float>(data_) : static_cast<double>(AsLong()));
}
std::string Value::AsString() const { return GetOr<std::string>(data_); }
Bytes Value::AsBytes() const { return GetOr<Bytes>(data_); }
List Value::AsArray() const { return GetOr<List>(data_); }

std::string Value::ToText() const {
  if (Is<std::string>()) return AsString();
  // Formatted as a float, 0.1f gives "0.1"; widened to a double first it would give
  // "0.10000000149011612".
  if (Is<float>()) return fmt::format("{}", GetOr<float>(data_));
  if (Is<double>()) return fmt::format("{}", AsDouble());
  return AsObject() ? Call("toString").AsString() : ToJson();
}

std::string Value::ToJson() const {
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  return std::visit(Describer(), data_).dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Value& Args::operator[](size_t index) const {
  static const Value kNull;
  return index < values_.size() ? values_[index] : kNull;
}

Value Object::Invoke(std::string_view method, const Args& args) {
  const auto entry = methods_.find(method);
  if (entry == methods_.end()) throw std::runtime_error(fmt::format("{} has no method {}", class_name_, method));
  return entry->second(args);
}

}  // namespace engine::Bridge
