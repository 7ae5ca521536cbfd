#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/abtest/ab_test_setting.h"
#include "services/abtest/config_entity.h"

namespace ABTest {

// The installation's A/B group and the configuration of this launch. A newer configuration is fetched once per launch
// and applies from the next. Main thread only, except GetPlayerID after Init.
class ABTestManager {
 public:
  using Finished = std::function<void(const std::optional<std::string>& text)>;

  // `onLocalFinish` runs at once, without a text; `onRemoteFinish` later, with the new document if one came.
  static ABTestManager& Init(std::optional<ABTestSetting> testSetting, const Finished& onLocalFinish = {},
                             const Finished& onRemoteFinish = {});
  static ABTestManager& Init(bool debug, int testGroupId, int configVersion, std::string country = "",
                             std::string language = "", std::string appVersion = "", std::string appPackageName = "",
                             const Finished& onLocalFinish = {}, const Finished& onRemoteFinish = {});

  static int GetPlayerID();
  static void SetPlayerID(int id);
  static bool IsDebug();
  static int GetConfigVersion();

  // Values of the configuration's data. One that is missing or unreadable gives `def`.
  static bool GetBool(std::string_view key, bool def);
  static std::string GetString(std::string_view key, std::string def);
  // All three drop the fraction.
  static int GetInt(std::string_view key, int def);
  static int64_t GetLong(std::string_view key, int64_t def);
  static float GetFloat(std::string_view key, float def);
  // Null when there is no such object; otherwise valid until the next Init.
  static const nlohmann::json* GetJObject(std::string_view key);
  static const nlohmann::json* GetJObject(const std::vector<std::string>& keys);

  // Written only with a debug setting.
  static void Log(std::string_view msg);
  static void LogWarning(std::string_view msg);

 private:
  static ABTestManager& Instance();
  static const nlohmann::json* Find(std::string_view key);
  void KeepSetting(ABTestSetting setting);

  std::optional<ConfigEntity> configEntity_;
  std::optional<ABTestSetting> abTestSetting_;
};

}  // namespace ABTest
