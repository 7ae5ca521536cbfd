#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reading the free-form JSON that online services send, in which a number may come as a text and the other way round.
namespace Lexivo::JsonText {

// Throws std::exception for malformed text, for nesting deep enough to exhaust the stack, and for anything but an
// object.
nlohmann::json ParseObject(std::string_view text);

// Null when `object` is null, is no object or has no such key. ObjectAt also when the member is no object.
const nlohmann::json* MemberAt(const nlohmann::json* object, std::string_view key);
const nlohmann::json* ObjectAt(const nlohmann::json* object, std::string_view key);

// A text itself, any other value as JSON; empty for a missing value or null.
std::string TextOf(const nlohmann::json* value);

// The number in the value's text, without its fraction. None when there is none or it does not fit.
std::optional<int64_t> LongOf(const nlohmann::json* value);
std::optional<int> IntOf(const nlohmann::json* value);

}  // namespace Lexivo::JsonText
