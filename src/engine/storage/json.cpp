/*
 * Parses JSON text and converts single values after checking their kind, so that a mismatch gives
 * false and not an exception. Parse owns the document and lends it to the callback. The header's
 * templates for vectors, optionals and records come down to the overloads here.
 */
#include "engine/storage/json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A fraction is cut off; a number that does not fit is refused.
template <class Whole>
bool ToWhole(const nlohmann::json& value, Whole& out) {
  // For int the limit is 2^31, so -2147483648 passes and 2147483648 does not; 3.9 becomes 3. A
  // power of two is exact as a double, which the largest int64_t is not.
  const double limit = std::ldexp(1.0, std::numeric_limits<Whole>::digits);
  if (!value.is_number() || value.get<double>() < -limit || value.get<double>() >= limit) return false;
  out = value.get<Whole>();
  return true;
}

template <class T>
bool TakeIf(bool fits, const nlohmann::json& value, T& out) {
  if (fits) value.get_to(out);
  return fits;
}

}  // namespace

bool JsonReader::Parse(std::string_view text, const std::function<void(const JsonReader&)>& read) {
  const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) return false;
  // The document dies when Parse returns, so the callback must copy what it wants to keep.
  read(JsonReader(document));
  return true;
}

bool JsonReader::To(bool& out) const { return TakeIf(value_.is_boolean(), value_, out); }
bool JsonReader::To(int& out) const { return ToWhole(value_, out); }
bool JsonReader::To(int64_t& out) const { return ToWhole(value_, out); }
bool JsonReader::To(float& out) const { return TakeIf(value_.is_number(), value_, out); }
bool JsonReader::To(double& out) const { return TakeIf(value_.is_number(), value_, out); }
bool JsonReader::To(std::string& out) const { return TakeIf(value_.is_string(), value_, out); }

std::vector<std::string> JsonReader::Keys() const {
  std::vector<std::string> keys;
  if (!IsObject()) return keys;
  for (const auto& member : value_.items()) keys.push_back(member.key());
  return keys;
}

const nlohmann::json* JsonReader::Find(std::string_view key) const {
  // On a value that is no object, find gives end(), so the key counts as missing.
  const auto member = value_.find(key);
  return member == value_.end() ? nullptr : &*member;
}

bool JsonReader::IsArray() const { return value_.is_array(); }
bool JsonReader::IsObject() const { return value_.is_object(); }
size_t JsonReader::Size() const { return value_.size(); }
// The index is not checked; the vector overload of To stays below Size().
JsonReader JsonReader::Item(size_t index) const { return JsonReader(value_[index]); }

}  // namespace engine
