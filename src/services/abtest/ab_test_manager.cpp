/*
 * Loads the local configuration, settles the group and version to ask with, and then starts a
 * fetch for a newer document. The getters look a key up through Find and GetJObject in the loaded
 * entity's data, and fall back to the caller's default. Before Init there is no entity, so they
 * return their defaults. A fetched document goes to the cache and the callback, but configEntity_
 * stays as it is, so values do not change during a launch.
 */
#include "services/abtest/ab_test_manager.h"

#include "engine/core/static.h"
#include "framework/log/log.h"
#include "services/abtest/config_helper.h"
#include "services/abtest/player_helper.h"
#include "services/json_text.h"

namespace ABTest {
namespace {

using namespace Lexivo::JsonText;

std::string OnOneLine(std::string text) {
  std::erase_if(text, [](char letter) { return letter == '\n' || letter == '\t'; });
  return text;
}

void FetchForNextLaunch(const ABTestSetting& setting, const ABTestManager::Finished& onFinish) {
  // Both lambdas copy onFinish, because the answer arrives in a later frame, when Init's arguments
  // may be gone.
  const auto onSuccess = [onFinish](const std::string& text) {
    if (onFinish) onFinish(text);
    ABTestManager::Log("RemoteConfig: " + OnOneLine(text));
  };
  const auto onFailure = [onFinish](const std::string& error) {
    if (onFinish) onFinish(std::nullopt);
    ABTestManager::LogWarning("RemoteConfig load failed, error message: " + error);
  };
  ConfigHelper::FetchRemoteConfig(setting, onSuccess, onFailure);
}

}  // namespace

ABTestManager& ABTestManager::Instance() {
  static engine::Static<ABTestManager> instance;
  return *instance;
}

ABTestManager& ABTestManager::Init(std::optional<ABTestSetting> testSetting, const Finished& onLocalFinish,
                                   const Finished& onRemoteFinish) {
  ABTestManager& manager = Instance();
  const std::string local = ConfigHelper::LoadLocalConfig().value_or("");
  // LoadLocalConfig has already parsed a document by now, which used up the one-time reset to
  // version 0 after an update, so this parse keeps the document's own version.
  if (!local.empty()) manager.configEntity_ = ConfigEntity::ParseData(local);
  if (onLocalFinish) onLocalFinish(std::nullopt);
  // Has to follow the parse, whose version it takes over, and precede the Log calls, since Log
  // writes nothing until a debug setting is stored.
  manager.KeepSetting(std::move(testSetting).value_or(ABTestSetting()));
  Log(fmt::format("GroupId: {}", GetPlayerID()));
  if (local.empty()) {
    LogWarning("LocalConfig config is empty");
  } else {
    Log("LocalConfig: " + OnOneLine(local));
  }
  FetchForNextLaunch(*manager.abTestSetting_, onRemoteFinish);
  return manager;
}

ABTestManager& ABTestManager::Init(bool debug, int testGroupId, int configVersion, std::string country,
                                   std::string language, std::string appVersion, std::string appPackageName,
                                   const Finished& onLocalFinish, const Finished& onRemoteFinish) {
  return Init(ABTestSetting{debug, testGroupId, std::move(appVersion), std::move(appPackageName), configVersion,
                            std::move(country), std::move(language)},
              onLocalFinish, onRemoteFinish);
}

void ABTestManager::KeepSetting(ABTestSetting setting) {
  if (setting.testGroupId == ABTestSetting::kStoredGroup) setting.testGroupId = GetPlayerID();
  // The service is told the version in use, for example 3 for a loaded document of version 3. A
  // debug setting keeps the version it was given, so a tester can ask as any version.
  if (configEntity_ && !setting.isDebug) setting.configVersion = configEntity_->configVersion;
  abTestSetting_ = std::move(setting);
}

int ABTestManager::GetPlayerID() { return PlayerHelper::GetEntity().id; }

void ABTestManager::SetPlayerID(int id) { PlayerHelper::SetEntityID(id); }

bool ABTestManager::IsDebug() { return Instance().abTestSetting_ && Instance().abTestSetting_->isDebug; }

int ABTestManager::GetConfigVersion() { return Instance().configEntity_ ? Instance().configEntity_->configVersion : 0; }

const nlohmann::json* ABTestManager::Find(std::string_view key) {
  // The empty path yields the data object itself, so keys are looked up at its top level only.
  return MemberAt(GetJObject(std::vector<std::string>()), key);
}

bool ABTestManager::GetBool(std::string_view key, bool def) {
  const std::string text = TextOf(Find(key));
  // Only these spellings count: "TRUE" or "1" gives the default.
  if (text == "true" || text == "True") return true;
  if (text == "false" || text == "False") return false;
  return def;
}

std::string ABTestManager::GetString(std::string_view key, std::string def) {
  // The default stands in for a missing value only; an empty text that was found is returned as it
  // is.
  return Find(key) ? TextOf(Find(key)) : std::move(def);
}

int ABTestManager::GetInt(std::string_view key, int def) { return IntOf(Find(key)).value_or(def); }

int64_t ABTestManager::GetLong(std::string_view key, int64_t def) { return LongOf(Find(key)).value_or(def); }

float ABTestManager::GetFloat(std::string_view key, float def) {
  // Read as a whole number first, so 2.75 comes back as 2.
  const auto whole = LongOf(Find(key));
  return whole ? static_cast<float>(*whole) : def;
}

const nlohmann::json* ABTestManager::GetJObject(std::string_view key) {
  return GetJObject(std::vector{std::string(key)});
}

const nlohmann::json* ABTestManager::GetJObject(const std::vector<std::string>& keys) {
  const auto& entity = Instance().configEntity_;
  const nlohmann::json* object = EntityExtension::GetData(entity ? &*entity : nullptr);
  // After a missing step the object is null and the loop still runs through the remaining keys, so
  // ObjectAt has to accept null.
  for (const std::string& key : keys) object = ObjectAt(object, key);
  return object;
}

void ABTestManager::Log(std::string_view msg) {
  // The message is passed as an argument and not as the format, because configuration text is full
  // of braces.
  if (IsDebug()) BaseFramework::Log::I(Instance(), "{0}", msg);
}

void ABTestManager::LogWarning(std::string_view msg) { BaseFramework::Log::W(Instance(), "{0}", msg); }

}  // namespace ABTest
