#pragma once

#include <string>

namespace ABTest {

// What the configuration is asked for with.
struct ABTestSetting {
  static constexpr int kStoredGroup = -1;
  static constexpr char localConfigPath[] = "ABTest/config";

  // Both are made from a host in the settings; without one the request fails at once.
  static std::string remoteConfigPathRelease();
  static std::string remoteConfigPathDebug();
  std::string remoteUrl() const { return isDebug ? remoteConfigPathDebug() : remoteConfigPathRelease(); }

  // The application's own, unless given below.
  std::string appVersion() const;
  std::string appPackageName() const;

  bool isDebug = false;
  int testGroupId = kStoredGroup;
  std::string givenAppVersion;
  std::string givenAppPackageName;
  int configVersion = 0;
  std::string country;   // Optional.
  std::string language;  // Optional.
};

}  // namespace ABTest
