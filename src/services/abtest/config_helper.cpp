/*
 * Picks the document for this launch from the cache and the package, and exchanges the cache for
 * what the service sends. LoadLocalConfig compares versions through ConfigEntity::ParseData, which
 * makes the order of its parses matter. For a fetch, the answer is unwrapped by GetContentData,
 * checked by IsConfigValid and only then saved.
 */
#include "services/abtest/config_helper.h"

#include <nlohmann/json.hpp>

#include "engine/bridge/bridge.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/package.h"
#include "services/abtest/ab_test_manager.h"
#include "services/abtest/config_entity.h"
#include "services/json_text.h"

namespace ABTest::ConfigHelper {
namespace {

using namespace engine;
using namespace Lexivo::JsonText;

std::string CachePath() { return DataFolder::Path(ABTestSetting::localConfigPath); }

void AddLocale(const ABTestSetting& setting, Http::Fields& fields) {
  if (!setting.language.empty()) fields.emplace_back("language", setting.language);
  if (!setting.country.empty()) fields.emplace_back("country", setting.country);
}

// A cache that already holds `text` is not written again, but the line is written all the same.
void SaveToCache(std::string_view text, bool unchanged) {
  ABTestManager::Log("save config to cache file");
  // A failed write is only logged; the caller goes on with the text that it holds.
  if (!unchanged && !Files::Write(CachePath(), text)) ABTestManager::LogWarning("the cache file could not be written");
}

}  // namespace

std::optional<std::string> LoadLocalConfig() {
  auto cache = LoadLocalCache();
  auto shipped = LoadLocalResText();
  // The cache must be parsed before the shipped document, because the first parse after an update
  // yields version 0. With the cache at 7 and the package at 5, the cache then counts as 0 and the
  // shipped document wins; on an ordinary launch 5 < 7 keeps the cache.
  const int cacheVersion = ConfigEntity::ParseData(cache.value_or("")).configVersion;
  // Equal versions go to the shipped document, and without one the cache is returned, even if it
  // is absent too.
  if (!shipped || ConfigEntity::ParseData(*shipped).configVersion < cacheVersion) return cache;
  ABTestManager::Log("save res file to cache file");
  // Most launches find the cache equal already, and need not wait for the disk.
  SaveToCache(*shipped, /*unchanged=*/cache == shipped);
  return shipped;
}

std::optional<std::string> LoadLocalCache() {
  auto text = Files::Read(CachePath());
  if (text) ABTestManager::Log("load config from cache file");
  return text;
}

std::optional<std::string> LoadLocalResText() {
  ABTestManager::Log("load local res file");
  return Package::Read(fmt::format("resources/{}-android.json", ABTestSetting::localConfigPath));
}

void SaveConfigToCache(std::string_view text) { SaveToCache(text, /*unchanged=*/false); }

void FetchRemoteConfig(const ABTestSetting& setting, const TextAction& successAction, const TextAction& failedAction) {
  const auto onAnswer = [successAction, failedAction](const std::string& body) {
    const std::string content = GetContentData(body);
    // Checked before saving, so an answer without usable data leaves the cache as it was.
    // GetContentData reports its failures as an empty text, which is not valid either.
    if (IsConfigValid(content)) {
      SaveConfigToCache(content);
      if (successAction) successAction(content);
    } else if (failedAction) {
      failedAction("config data is null");
    }
  };
  // The same failure action serves a failed request and an unusable answer.
  RemoteConfigHelper::instance().Fetch(GetRequestUrl(setting), GetRequestHeader(setting), onAnswer, failedAction);
}

std::string GetRequestUrl(const ABTestSetting& setting) {
  Http::Fields query = {{"abTestGroupId", std::to_string(setting.testGroupId)},
                        {"configVersion", std::to_string(setting.configVersion)},
                        {"version", setting.appVersion()},
                        {"app", setting.appPackageName()}};
  // Language and country go into the query and the header alike, and are left out when empty.
  AddLocale(setting, query);
  return setting.remoteUrl() + '?' + Http::EncodeFields(query);
}

Http::Fields GetRequestHeader(const ABTestSetting& setting) {
  Http::Fields header = {{"app", setting.appPackageName()}, {"version", setting.appVersion()}, {"apiVersion", "1"}};
  AddLocale(setting, header);
  if (Bridge::IsAndroid()) header.emplace_back("platform", "Android");
  return header;
}

std::string GetContentData(std::string_view text) {
  try {
    const nlohmann::json answer = ParseObject(text);
    const auto* status = ObjectAt(&answer, "status");
    // The status object is required, but one without a readable code counts as code 0 and so as
    // success.
    const bool succeeded = status && LongOf(MemberAt(status, "code")).value_or(0) == 0;
    return succeeded ? TextOf(ObjectAt(&answer, "data")) : "";
  } catch (const std::exception&) {
    return "";
  }
}

// An empty data object is valid, while a document with only a version is not.
bool IsConfigValid(std::string_view text) { return ConfigEntity::ParseData(text).data != nullptr; }

}  // namespace ABTest::ConfigHelper
