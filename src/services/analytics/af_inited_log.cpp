/*
 * Passes what attribution found out about an install on to analytics. The JSON text is parsed
 * once; a first launch sends `sources` events, and any data that can be read then sets the user
 * properties. Both steps get their texts through Field and take an empty one to mean that there is
 * nothing to report.
 */
#include "services/analytics/af_inited_log.h"

#include <nlohmann/json.hpp>

#include "framework/log/log.h"
#include "framework/platform/android_native.h"
#include "services/abtest/ab_test_manager.h"
#include "services/analytics/analytics_util.h"
#include "services/analytics/firebase_analytics_util.h"
#include "services/json_text.h"

namespace Lexivo::AFInitedLog {
namespace {

namespace Log = BaseFramework::Log;
using nlohmann::json;

// The fields that become user properties of the same name, each with the prefix of its value.
constexpr std::pair<const char*, const char*> kProperties[] = {
    {"media_source", ""}, {"af_status", ""},      {"campaign", "c_"},  {"campaign_id", "c_"}, {"adset_id", "a_"},
    {"ad_id", "a_"},      {"cost_cents_USD", ""}, {"af_siteid", "s_"}, {"af_channel", ""},
};

std::string Field(const json& data, std::string_view key) { return JsonText::TextOf(JsonText::MemberAt(&data, key)); }

// No status means no events. "Organic", compared with its capital, sends `organic` and ends there,
// so the campaign is looked at only for other statuses. Those send `no_set` when the media source
// is empty.
void SendSourceEvents(const json& data) {
  const std::string status = Field(data, "af_status");
  if (status.empty()) return;
  if (status == "Organic") return AnalyticsUtil::LogEvent("sources", "media_source", "organic");
  const std::string source = Field(data, "media_source");
  AnalyticsUtil::LogEvent("sources", "media_source", source.empty() ? "no_set" : source);
  if (!Field(data, "campaign").empty()) AnalyticsUtil::LogEvent("sources", "campaign", "");
}

void SetUserProperty(const std::string& key, const std::string& value) {
  GameSDK::Firebase::FirebaseAnalyticsUtil::SetUserProperty(key, value);
  Log::I(TAG, "user_properties,{0},{1}", key, value);
}

void SetUserProperties(const json& data) {
  SetUserProperty("abTestGroupId", std::to_string(ABTest::ABTestManager::GetPlayerID()));
  SetUserProperty("abTestLanguage", BaseFramework::LocalUtil::GetLanguage("en"));
  for (const auto& [key, prefix] : kProperties) {
    // An empty field is skipped, so a bare prefix is never sent; campaign "spring" becomes
    // "c_spring".
    if (const std::string value = Field(data, key); !value.empty()) SetUserProperty(key, prefix + value);
  }
}

}  // namespace

void OnDidReceiveConversionData(const std::string& conversionData) {
  Log::I(TAG, "config:{0}", conversionData);
  json data;
  bool isFirstLaunch = false;
  try {
    data = JsonText::ParseObject(conversionData);
    // Read inside the try because nlohmann throws when the member is there but is not a boolean;
    // an absent one counts as false.
    isFirstLaunch = data.value("is_first_launch", false);
  } catch (const std::exception& failure) {
    return Log::E(TAG, "Convert string to json failse: {0}", failure.what());
  }
  if (isFirstLaunch) SendSourceEvents(data);
  SetUserProperties(data);
}

}  // namespace Lexivo::AFInitedLog
