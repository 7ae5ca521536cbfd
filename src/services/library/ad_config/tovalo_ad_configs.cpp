#include "services/library/ad_config/tovalo_ad_configs.h"

#include "engine/core/static.h"
#include "engine/storage/json.h"
#include "framework/library/assets/resources.h"

namespace ADSDKv3 {

static void ReadFields(const engine::JsonReader& json, KVItem& item) {
  json.Read("Key", item.Key);
  json.Read("Value", item.Value);
}

static void ReadFields(const engine::JsonReader& json, TovaloAdConfigs& configs) {
  json.Read("androidDownloadPath", configs.androidDownloadPath);
  json.Read("iosDownloadPath", configs.iosDownloadPath);
  json.Read("projectMacros", configs.projectMacros);
  json.Read("plists", configs.plists);
  json.Read("buildProperties", configs.buildProperties);
}

const TovaloAdConfigs& TovaloAdConfigs::Instance() {
  static engine::Static<std::optional<TovaloAdConfigs>> loaded;
  if (!*loaded) {
    const std::string text = BaseFramework::Resources::Read(TovaloAdDefine::CONFIG_SCRIPT_FILE).value_or("");
    *loaded = engine::ParseRecord<TovaloAdConfigs>(text).value_or(TovaloAdConfigs());
  }
  return **loaded;
}

}  // namespace ADSDKv3
