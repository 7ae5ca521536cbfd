/*
 * Passes events on to Firebase, AppsFlyer or Facebook and then, if debug logging is on, writes the
 * same event as one log line. The function picks the service: LogEvent goes to Firebase,
 * AFLogEvent to AppsFlyer and FBLogEvent to Facebook. Sending does not depend on the log level.
 */
#include "services/analytics/analytics_util.h"

#include <algorithm>

#include "framework/collections/ez_collections.h"
#include "framework/log/log.h"
#include "services/analytics/apps_flyer_util.h"
#include "services/analytics/facebook_util.h"
#include "services/analytics/firebase_analytics_util.h"

namespace Lexivo::AnalyticsUtil {
namespace {

using namespace BaseFramework;
using engine::Bridge::TextMap;
namespace FirebaseAnalyticsUtil = GameSDK::Firebase::FirebaseAnalyticsUtil;
namespace FacebookUtil = ThirdPlugin::Facebook::FacebookUtil;

// The analytics service refuses names with a dash.
void ReplaceDashes(std::string& name) { std::ranges::replace(name, '-', '_'); }

std::string TextOf(int64_t value) { return value == kNoValue ? "" : std::to_string(value); }

// Asked before a line is put together, so no texts are joined when the line would not be shown.
bool IsLogging() { return Log::logLevel() <= Log::LogLevel::Debug; }

// The name, then those of the details that are not empty.
void LogLine(const char* tag, std::string line, std::initializer_list<std::string> details) {
  for (const std::string& detail : details) {
    if (!detail.empty()) line += ", " + detail;
  }
  // The line goes in as an argument, so braces in an event's text are not read as format fields.
  Log::D(tag, "{0}", line);
}

}  // namespace

void LogEvent(const std::string& category, std::string action, std::string label, int64_t value) {
  ReplaceDashes(action);
  ReplaceDashes(label);
  // -1 counts as no value, so it cannot be sent as one here. "level", "stage-1", "time" and 30
  // become the event `level_stage_1` with `time` = 30.
  if (value == kNoValue) {
    FirebaseAnalyticsUtil::LogEvent(category, action, label);
  } else {
    FirebaseAnalyticsUtil::LogEvent(category + '_' + action, label, value);
  }
  if (!IsLogging()) return;
  LogLine("Ana_Firebase", category, {action, label, TextOf(value)});
}

void LogEvent(std::string name, std::string parameterName, int64_t parameterValue) {
  ReplaceDashes(name);
  ReplaceDashes(parameterName);
  FirebaseAnalyticsUtil::LogEvent(name, parameterName, parameterValue);
  if (!IsLogging()) return;
  // A value of -1 has already been sent by now; TextOf only leaves it out of the line.
  LogLine("Ana_Firebase", name, {parameterName, TextOf(parameterValue)});
}

void AFLogEvent(const std::string& eventName, const std::optional<TextMap>& eventValues) {
  ThirdPlugin::Appsflyer::AppsFlyerUtil::LogEvent(eventName, eventValues);
  const bool hasEntries = eventValues && !eventValues->empty();
  if (!IsLogging()) return;
  LogLine("Ana_Appsflyer", eventName, {hasEntries ? DictionaryExtension::ToCustomString(*eventValues) : ""});
}

void FBLogEvent(const std::string& logEvent, std::optional<float> valueToSum,
                const std::optional<Parameters>& parameters) {
  TextMap texts;
  for (const auto& [key, value] : parameters.value_or(Parameters())) texts.emplace_back(key, value.ToText());
  // Presence decides, not content: a sum of 0 is still sent, and an empty parameter list still
  // goes out as a map.
  if (parameters && valueToSum) {
    FacebookUtil::LogEvent(logEvent, *valueToSum, texts);
  } else if (parameters) {
    FacebookUtil::LogEvent(logEvent, texts);
  } else if (valueToSum) {
    FacebookUtil::LogEvent(logEvent, *valueToSum);
  } else {
    FacebookUtil::LogEvent(logEvent);
  }
  if (!IsLogging()) return;
  LogLine(
      "Ana_Facebook", logEvent,
      {valueToSum ? fmt::format("{}", *valueToSum) : "", parameters ? DictionaryExtension::ToCustomString(texts) : ""});
}

}  // namespace Lexivo::AnalyticsUtil
