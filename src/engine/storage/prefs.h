#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

// The player's stored values. A set is visible at once; all sets since the last commit reach the disk together or not
// at all. Until Open the store works in memory alone. Main thread only.
namespace engine::Prefs {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// A key that is absent, or holds a value of another type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void Delete(std::string_view key);
const Values& All();

// Reads the store kept in `folder`; values set before this call win over it. A damaged file is set aside and the copy
// from the last good launch takes its place. Throws std::runtime_error when a file is there but cannot be read now.
void Open(const std::string& folder);

// Writes what changed; the application calls it at the end of each frame. A failure is reported once, the values stay
// in memory, and later commits try again. True when nothing is left to write.
bool Commit();

// False from a change of the key until a commit has written it.
bool IsSaved(std::string_view key);

}  // namespace engine::Prefs
