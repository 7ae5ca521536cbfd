/*
 * Implements the map object that MakeMap gives as a vector of text pairs, searched from the front,
 * so entries stay in the order in which their keys first came. Invoke and Entries take the same
 * mutex, and Entries gives a copy that can be read without it.
 */
#include <algorithm>
#include <mutex>

#include "engine/bridge/bridge.h"

namespace engine::Bridge {
namespace {

class HashMap : public Object {
 public:
  explicit HashMap(TextMap entries) : Object(std::string(kMapClass)), entries_(std::move(entries)) {}

  Value Invoke(std::string_view method, const Args& args) override {
    const std::lock_guard lock(mutex_);
    const auto entry = std::ranges::find(entries_, args[0].AsString(), &TextMap::value_type::first);
    const bool found = entry != entries_.end();
    if (method == "size") return static_cast<int>(entries_.size());
    if (method == "containsKey") return found;
    if (method == "get") return found ? Value(entry->second) : Value();
    if (method != "put") return Object::Invoke(method, args);
    // Only the first entry with the key is changed, should the initial entries repeat one.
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

}  // namespace

Value MakeMap(TextMap entries) { return std::make_shared<HashMap>(std::move(entries)); }

}  // namespace engine::Bridge
