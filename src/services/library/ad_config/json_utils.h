#pragma once

#include "services/json_text.h"

namespace ADSDKv3::JsonUtils {

// The value as text; `def` without the object or the key.
inline std::string getString(const nlohmann::json* obj, std::string_view key, std::string def = {}) {
  const nlohmann::json* value = Lexivo::JsonText::MemberAt(obj, key);
  return value ? Lexivo::JsonText::TextOf(value) : def;
}

// The number without its fraction; `def` when it is absent or unreadable.
inline float getFloat(const nlohmann::json* obj, std::string_view key, float def = 0) {
  const auto whole = Lexivo::JsonText::LongOf(Lexivo::JsonText::MemberAt(obj, key));
  return whole ? static_cast<float>(*whole) : def;
}

}  // namespace ADSDKv3::JsonUtils
