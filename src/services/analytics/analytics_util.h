#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/bridge/value.h"

// Routes the game's events to the three analytics services.
namespace Lexivo::AnalyticsUtil {

inline constexpr int64_t kNoValue = -1;

using Parameters = std::vector<std::pair<std::string, engine::Bridge::Value>>;

// Without a value the event is `category` with the parameter `action` = `label`; with one it is `category_action` with
// the parameter `label` = `value`. A "-" in the action or the label becomes "_".
void LogEvent(const std::string& category, std::string action, std::string label, int64_t value = kNoValue);
void LogEvent(std::string name, std::string parameterName, int64_t parameterValue);

// To the attribution service.
void AFLogEvent(const std::string& eventName, const std::optional<engine::Bridge::TextMap>& eventValues);

// To the social network's app events.
void FBLogEvent(const std::string& logEvent, std::optional<float> valueToSum,
                const std::optional<Parameters>& parameters);

}  // namespace Lexivo::AnalyticsUtil
