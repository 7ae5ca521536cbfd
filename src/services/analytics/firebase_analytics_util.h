#pragma once

#include <string>

#include "engine/bridge/value.h"

// The analytics service. Usable from any thread.
namespace GameSDK::Firebase::FirebaseAnalyticsUtil {

// Takes effect once; every other operation calls it first.
void Init();

void LogEvent(const std::string& eventName);
void LogEvent(const std::string& eventName, const std::string& key, const std::string& value);
void LogEvent(const std::string& eventName, const std::string& key, int value);
void LogEvent(const std::string& eventName, const std::string& key, int64_t value);
void LogEvent(const std::string& eventName, const std::string& key, float value);
void LogEvent(const std::string& eventName, const engine::Bridge::TextMap& eventValues);
void SetUserProperty(const std::string& key, const std::string& value);
void SetUserID(const std::string& id);

}  // namespace GameSDK::Firebase::FirebaseAnalyticsUtil
