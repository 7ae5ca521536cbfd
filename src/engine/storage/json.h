#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Fills plain records from JSON, leniently: a key that is missing or holds the wrong kind of value leaves its field as
// it was, and unknown keys are ignored. A record takes part by having a ReadFields beside it:
//
//   void ReadFields(const JsonReader& json, LevelBean& level) {
//     json.Read("letters", level.letters);
//     json.Read("answers", level.answers);
//   }
//   std::optional<LevelBean> level = ParseRecord<LevelBean>(text);
//
// A field is a bool, a number, a string, another record, or a vector or optional of those. A reader only refers to its
// document, so it must not be kept.
class JsonReader {
 public:
  explicit JsonReader(const nlohmann::json& value) : value_(value) {}

  // Hands the text's top value to `read`. False when the text is not JSON.
  static bool Parse(std::string_view text, const std::function<void(const JsonReader&)>& read);

  // True when `field` was filled.
  template <class T>
  bool Read(std::string_view key, T& field) const {
    const nlohmann::json* member = Find(key);
    return member && JsonReader(*member).To(field);
  }

  // The same for this value itself.
  bool To(bool& out) const;
  bool To(int& out) const;
  bool To(int64_t& out) const;
  bool To(float& out) const;
  bool To(double& out) const;
  bool To(std::string& out) const;

  template <class T>
  bool To(std::vector<T>& out) const {
    if (!IsArray()) return false;
    out = std::vector<T>(Size());
    for (size_t i = 0; i < out.size(); ++i) Item(i).To(out[i]);
    return true;
  }

  template <class T>
  bool To(std::optional<T>& out) const {
    T value{};
    if (!To(value)) return false;
    out = std::move(value);
    return true;
  }

  template <class Record>
  bool To(Record& out) const {
    if (!IsObject()) return false;
    ReadFields(*this, out);
    return true;
  }

  // An object's keys, sorted; empty for any other value.
  std::vector<std::string> Keys() const;

 private:
  const nlohmann::json* Find(std::string_view key) const;
  bool IsArray() const;
  bool IsObject() const;
  size_t Size() const;
  JsonReader Item(size_t index) const;

  const nlohmann::json& value_;
};

// None when the text is not JSON, or its top value is not of T's kind.
template <class T>
std::optional<T> ParseRecord(std::string_view text) {
  std::optional<T> record;
  JsonReader::Parse(text, [&](const JsonReader& json) { json.To(record); });
  return record;
}

}  // namespace engine
