#include "services/library/ad_config/ab_test_version.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/core/random.h"
#include "engine/storage/prefs.h"
#include "services/library/ad_config/json_utils.h"

namespace ADSDKv3::AbTestVersion {
namespace {

namespace Prefs = engine::Prefs;
using namespace Lexivo::JsonText;

constexpr std::string_view kNameKey = "adsdk_ab_name";
constexpr std::string_view kUpdateTimeKey = "adsdk_ab_update_time";
constexpr std::string_view kConfigNameKey = "adsdk_config_name";
constexpr std::string_view kVersionKey = "adsdk_ab_version";

int VersionOf(const nlohmann::json& data) { return IntOf(MemberAt(&data, "ABVersion")).value_or(0); }

void StoreUnlessEmpty(std::string_view key, const std::string& value) {
  if (!value.empty()) Prefs::SetString(key, value);
}

bool ForgetNameUnless(bool holds) {
  if (!holds) setABVerionPlacementName("");
  return holds;
}

std::string Choose(const nlohmann::json& candidates) {
  std::vector<std::string> keys;
  std::vector<int> weights;
  for (const auto& [key, value] : candidates.items()) {
    const int weight = IntOf(&value).value_or(0);
    if (weight <= 0) continue;
    keys.push_back(key);
    weights.push_back(weight);
  }
  return SelectABVersionPlacement(keys, weights);
}

}  // namespace

std::string ABVerionPlacementName() { return Prefs::GetString(kNameKey); }
void setABVerionPlacementName(std::string_view name) { Prefs::SetString(kNameKey, name); }
std::string ABVerionUpdateTime() { return Prefs::GetString(kUpdateTimeKey); }
void setABVerionUpdateTime(std::string_view time) { Prefs::SetString(kUpdateTimeKey, time); }
std::string ConfigName() { return Prefs::GetString(kConfigNameKey); }
void setConfigName(std::string_view name) { Prefs::SetString(kConfigNameKey, name); }
int CurrentUseABVersion() { return Prefs::GetInt(kVersionKey); }
void setCurrentUseABVersion(int version) { Prefs::SetInt(kVersionKey, version); }

std::string SelectABVersionPlacement(const std::vector<std::string>& keys, const std::vector<int>& weights) {
  const int64_t total = std::accumulate(weights.begin(), weights.end(), int64_t{0});
  int64_t left = engine::Random::Int(0, static_cast<int>(std::clamp<int64_t>(total + 1, 0, INT_MAX)));
  for (size_t i = 0; i < std::min(keys.size(), weights.size()); ++i) {
    left -= weights[i];
    if (left <= 0) return keys[i];
  }
  return {};
}

std::string ParseFromJObject(const nlohmann::json& data) {
  const nlohmann::json* candidates = ObjectAt(&data, "ABTest");
  if (!candidates) {
    StoreUnlessEmpty(kNameKey, JsonUtils::getString(&data, "placements_name"));
    StoreUnlessEmpty(kUpdateTimeKey, JsonUtils::getString(&data, "update_date"));
    return {};
  }
  std::string chosen = Choose(*candidates);
  StoreUnlessEmpty(kNameKey, chosen);
  setCurrentUseABVersion(VersionOf(data));
  return chosen;
}

bool CheckVersion(const nlohmann::json& data) { return ForgetNameUnless(CurrentUseABVersion() >= VersionOf(data)); }

bool IsEnable(const nlohmann::json& data) { return ForgetNameUnless(VersionOf(data) > 0); }

}  // namespace ADSDKv3::AbTestVersion
