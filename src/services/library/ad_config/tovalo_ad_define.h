/*
 * Gives the ad layer its version, keys, configuration file names and the address to ask for a
 * configuration. The address is built at each call from a host setting and a fixed path; the query
 * is a separate template.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/storage/settings.h"

// The constants of the ad layer.
namespace ADSDKv3::TovaloAdDefine {

inline constexpr std::string_view Version = "3.2.1";

inline constexpr std::string_view KEY_USER_INSTALL_TIME = "adSdkUserInstallTime";
inline constexpr std::string_view KEY_AD_CONFIG_VERSION = "adConfigVersion";
inline constexpr std::string_view KEY_AD_CONFIG_NAME = "adConfigName";
inline constexpr char AD_CONFIG_GO_NAME[] = "TovaloADSDK";

// The hosts are settings.
inline std::string ServerUrl(bool release, bool v3) {
  // ServerUrl(true, false) gives the "hosts.configuration" setting followed by
  // "/corvane/v2/adconfig/getADConfig". The path brings its own leading slash, so the setting
  // should end without one.
  return engine::Settings::GetString(release ? "hosts.configuration" : "hosts.configurationTest") + "/corvane/" +
         (v3 ? "v3" : "v2") + "/adconfig/getADConfig";
}
inline std::string SERVER_URL_RELEASE_V3() { return ServerUrl(true, true); }
inline std::string SERVER_URL_DEBUG_V3() { return ServerUrl(false, true); }
inline std::string SERVER_URL_RELEASE_V2() { return ServerUrl(true, false); }
inline std::string SERVER_URL_DEBUG_V2() { return ServerUrl(false, false); }
// Begins with "?" so that it can follow a server URL directly. The places are numbered: app is 0,
// platform 1 and version 2, and arguments must keep that order.
inline constexpr std::string_view CONFIG_REQUEST_PATH = "?app={0}&platform={1}&abTestGroupId=1&interval=1&version={2}";

inline constexpr std::string_view CONFIG_FILE_NAME = "adDefaultConfig.json";
inline constexpr std::string_view CONFIG_IOS_FILE = "plugins/ios/adDefaultConfig.json";
inline constexpr std::string_view CONFIG_ANDROID_FILE = "plugins/android/assets/adDefaultConfig.json";
inline constexpr std::string_view CONFIG_SCRIPT_PATH = "assets/package/resources";
inline constexpr std::string_view CONFIG_SCRIPT_FILE = "TovaloAdConfigs";
inline constexpr std::string_view CONFIG_SCRIPT_FILE_EXT = ".json";

// The values have a gap, so a number cast to this type may match neither enumerator.
enum class ConfigState { SUCCESS = 0, NO_APP_ERROR = 400 };
enum class ConfigType { Default, Local, Online };

}  // namespace ADSDKv3::TovaloAdDefine
