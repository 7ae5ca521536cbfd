#pragma once

#include <string>
#include <string_view>

// What differs between builds and installations: hosts, service keys, links, debug switches, the logical screen size.
// Every setting and its shipped value is in assets/package/settings.json; a key names its place there, as in
// "screen.width". Asking for a key that is not there, or for the wrong type, throws std::logic_error.
// Reading is safe from any thread; Load and Override belong to start-up.
namespace engine::Settings {

bool GetBool(std::string_view key);
int GetInt(std::string_view key);
float GetFloat(std::string_view key);
std::string GetString(std::string_view key);

// Reads the package's settings, then those of `override_file` unless that is empty. Throws std::runtime_error with a
// line for the user when a file is missing or malformed, or names an unknown setting or a value of the wrong type.
// Without a Load, the package's settings are read on first use.
void Load(const std::string& override_file = "");

// Overrides with JSON text, by the rules of Load: `Override(R"({"debug": {"enabled": true}})")`.
void Override(std::string_view json);

}  // namespace engine::Settings
