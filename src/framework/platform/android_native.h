#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/bridge/value.h"

// The maker's Android plug-in library. Main thread only, except where noted.
namespace BaseFramework::AndroidNative {

// Read once and kept. Usable from any thread.
engine::Bridge::Value currentActivity();
// The class name of the game's main activity.
std::string MainActivityName();

// A new Android map with the entries in order; null for none. Usable from any thread.
engine::Bridge::Value ConvertDictToHashMap(const std::optional<engine::Bridge::TextMap>& dict);

namespace AssetBundleUtil {
// A file packed in the application; none for an empty name or a missing file.
std::optional<engine::Bridge::Bytes> ReadAllBytes(std::string_view name);
}  // namespace AssetBundleUtil

// Empty when the plug-in has no answer.
namespace Local {
std::string GetLanguage(std::string_view defaultLanguage = {});
std::string GetCountry(std::string_view defaultCountry = {});
}  // namespace Local

namespace Notification {

void Init(std::string_view playerActivityName);

// At a time in milliseconds since 1970; with an interval, again and again.
void Set(std::int64_t triggerAtMillis, int type, std::string_view title, std::string_view text);
void Set(std::int64_t triggerAtMillis, std::int64_t intervalMillis, int type, std::string_view title,
         std::string_view text);
void Set(std::int64_t triggerAtMillis, std::int64_t intervalMillis, int type, std::string_view title,
         std::string_view text, std::string_view loopKey, int loopIndex);

// At a local hour, `addDay` days from today.
void Set(std::string_view message, int addDay, int hour);
void Set(std::string_view message, int addDay, int intervalDay, int hour);
void Set(std::string_view titles, std::string_view messages, int addDay, int intervalDay, int hour,
         std::string_view loopKey, int loopIndex);

void Clean();

}  // namespace Notification
}  // namespace BaseFramework::AndroidNative

// The device's locale, or the default when the plug-in has no answer.
namespace BaseFramework::LocalUtil {

std::string GetLanguage(std::string_view defaultLanguage);
std::string GetCountry(std::string_view defaultCountry);

}  // namespace BaseFramework::LocalUtil
