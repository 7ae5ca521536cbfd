#pragma once

#include <string>
#include <vector>

#include "services/library/ad_config/tovalo_ad_define.h"

namespace ADSDKv3 {

struct KVItem {
  std::string Key;
  std::string Value;
};

// What the iOS and Android projects are set up with. The resource "TovaloAdConfigs" may override any of it.
struct TovaloAdConfigs {
  // Loaded on first use.
  static const TovaloAdConfigs& Instance();

  std::string androidDownloadPath{TovaloAdDefine::CONFIG_ANDROID_FILE};
  std::string iosDownloadPath{TovaloAdDefine::CONFIG_IOS_FILE};
  std::vector<std::string> projectMacros = {"ApplovinAds", "GoogleAds", "MoPubAds", "EngineAds"};
  std::vector<KVItem> plists = {{"AppLovinSdkKey"}, {"GADApplicationIdentifier"}, {"MoPubUnitId"}, {"EngineAdsGameId"}};
  std::vector<KVItem> buildProperties = {KVItem{"DEVELOPMENT_TEAM"}};
};

}  // namespace ADSDKv3
