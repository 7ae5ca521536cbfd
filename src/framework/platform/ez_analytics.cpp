#include "framework/platform/ez_analytics.h"

#include "services/analytics/analytics_util.h"

namespace Lexivo::EzAnalytics {

void LogEvent(const std::string& category, const std::string& action, const std::string& label, std::int64_t value) {
  AnalyticsUtil::LogEvent(category, action, label, value);
}

void AFLogEvent(const std::string& eventName, const std::optional<engine::Bridge::TextMap>& eventValues) {
  AnalyticsUtil::AFLogEvent(eventName, eventValues);
}

void FBLogEvent(const std::string& logEvent, std::optional<float> valueToSum,
                const std::optional<Parameters>& parameters) {
  AnalyticsUtil::FBLogEvent(logEvent, valueToSum, parameters);
}

}  // namespace Lexivo::EzAnalytics
