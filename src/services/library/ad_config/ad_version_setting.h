#pragma once

#include <string>

#include "engine/storage/prefs.h"
#include "services/library/ad_config/tovalo_ad_define.h"

// The version and name of the stored ad configuration.
namespace ADSDKv3::AdVersionSetting {

inline int GetVersion() { return engine::Prefs::GetInt(TovaloAdDefine::KEY_AD_CONFIG_VERSION); }
inline void SetVersion(int version) { engine::Prefs::SetInt(TovaloAdDefine::KEY_AD_CONFIG_VERSION, version); }
inline std::string GetConfigName() { return engine::Prefs::GetString(TovaloAdDefine::KEY_AD_CONFIG_NAME); }
inline void SetConfigName(std::string_view name) { engine::Prefs::SetString(TovaloAdDefine::KEY_AD_CONFIG_NAME, name); }

}  // namespace ADSDKv3::AdVersionSetting
