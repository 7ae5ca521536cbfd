#include "services/json_text.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "framework/text/parsing.h"

namespace Lexivo::JsonText {

using BaseFramework::TryParse;
using nlohmann::json;

constexpr int kMaxDepth = 64;

json ParseObject(std::string_view text) {
  json document = json::parse(text, [](int depth, json::parse_event_t, const json&) {
    if (depth > kMaxDepth) throw std::runtime_error("the JSON is nested too deeply");
    return true;
  });
  if (!document.is_object()) throw std::runtime_error("the JSON is not an object");
  return document;
}

const json* MemberAt(const json* object, std::string_view key) {
  if (!object) return nullptr;
  const auto member = object->find(key);
  return member == object->end() ? nullptr : &*member;
}

const json* ObjectAt(const json* object, std::string_view key) {
  const json* member = MemberAt(object, key);
  return member && member->is_object() ? member : nullptr;
}

std::string TextOf(const json* value) {
  if (!value || value->is_null()) return "";
  return value->is_string() ? value->get<std::string>() : value->dump();
}

std::optional<int64_t> LongOf(const json* value) {
  const std::string text = TextOf(value);
  if (const auto whole = TryParse<int64_t>(text)) return whole;
  const auto number = TryParse<double>(text);
  if (number && std::abs(*number) < 0x1p63) return static_cast<int64_t>(*number);
  return std::nullopt;
}

std::optional<int> IntOf(const json* value) {
  const auto number = LongOf(value);
  return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

}  // namespace Lexivo::JsonText
