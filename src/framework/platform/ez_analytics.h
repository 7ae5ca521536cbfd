#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/bridge/value.h"

// What the game reports through. Every call goes on to the analytics router in services/analytics.
namespace Lexivo::EzAnalytics {

inline constexpr std::int64_t kNoValue = -1;

using Parameters = std::vector<std::pair<std::string, engine::Bridge::Value>>;

void LogEvent(const std::string& category, const std::string& action = "", const std::string& label = "",
              std::int64_t value = kNoValue);
// For the attribution service.
void AFLogEvent(const std::string& eventName, const std::optional<engine::Bridge::TextMap>& eventValues = {});
// For the social network's app events.
void FBLogEvent(const std::string& logEvent, std::optional<float> valueToSum = std::nullopt,
                const std::optional<Parameters>& parameters = {});

}  // namespace Lexivo::EzAnalytics
