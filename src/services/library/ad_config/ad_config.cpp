#include "services/library/ad_config/ad_config.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/bridge/bridge.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "framework/library/assets/resources.h"
#include "framework/storage/player_prefs_extension.h"
#include "services/ads/sdk/ad_log.h"
#include "services/library/ad_config/ad_version_setting.h"
#include "services/library/ad_config/json_utils.h"

namespace ADSDKv3 {
namespace {

using namespace engine;
using namespace Lexivo::JsonText;
using namespace TovaloAdDefine;
using Common::LoadStrategy;
using Lexivo::PlayerPrefsExtension::GetLong;
using Lexivo::PlayerPrefsExtension::SetLong;

constexpr float kRequestTimeout = 10;
constexpr int kTimeoutStatus = 408;
constexpr int kUnknown = -1;

void NoteInstallTime() {
  if (Prefs::HasKey(KEY_USER_INSTALL_TIME)) return;
  // A player who has a configuration already installed the game at some unknown time before.
  SetLong(KEY_USER_INSTALL_TIME, Prefs::HasKey(KEY_AD_CONFIG_VERSION) ? kUnknown : AdConfig::GetTimeStamp());
}

}  // namespace

bool AdConfig::Init(Arguments arguments) {
  arguments_ = std::move(arguments);
  std::string version = arguments_.appVersion;
  std::ranges::replace_if(
      version, [](char c) { return c == '.' || c == '/'; }, '_');
  localConfigPath_ = DataFolder::Path("config_" + version);
  NoteInstallTime();
  SendAnalyzeEvent("user_info", Http::Fields{{"user_nation", arguments_.country},
                                             {"user_live_days", std::to_string(GetHasInstallDays())},
                                             {"user_channel", arguments_.mediaSource},
                                             {"user_sys_version", GetPhoneVersion()}});
  const bool localFirst = arguments_.loadStrategy != &LoadStrategy::OnLine;
  const bool useAtOnce = arguments_.loadStrategy != &LoadStrategy::Local;
  if (localFirst) DispatchStoredConfig();
  Start(LoadServerConfig([=, this](const std::optional<std::string>& config) {
    if (config && useAtOnce) DispatchLoadConfig(ConfigType::Online, *config);
    if (!config && !localFirst) DispatchStoredConfig();
  }));
  return true;
}

std::optional<std::string> AdConfig::LoadLocalConfig() const { return Files::Read(localConfigPath_); }

std::optional<std::string> AdConfig::LoadDefaultConfig(const std::string& name) {
  AdVersionSetting::SetVersion(0);
  return BaseFramework::Resources::Read(name);
}

Routine AdConfig::LoadServerConfig(std::function<void(const std::optional<std::string>&)> done) {
  const Http::Call call = Http::Send(ServerRequest());
  while (!call.done()) co_await NextFrame();
  const Http::Response& response = call.response();
  if (response.ok()) co_return done(ProcessOnlineData(response.body));
  ReportUpdate("fail", response.timed_out || response.status == kTimeoutStatus ? "timeout" : "NetworkError");
  done(std::nullopt);
}

std::optional<std::string> AdConfig::ProcessOnlineData(const std::string& answer) {
  try {
    return ReadAnswer(answer);
  } catch (const std::exception& error) {
    AdLog::Log("The server's configuration is dropped: {}", error.what());
    return std::nullopt;
  }
}

std::optional<AdConfig::ConfigData> AdConfig::VerifyOnlineConfig(const std::string& config) const {
  const nlohmann::json data = ParseObject(config);
  const int version = IntOf(MemberAt(&data, "configVersion")).value_or(0);
  if (version != 0) return ConfigData{version, JsonUtils::getString(&data, "configName")};
  ReportUpdate("no_update");
  return std::nullopt;
}

void AdConfig::DispatchLoadConfig(ConfigType type, const std::string& text) const {
  try {
    ParseObject(text);
  } catch (const std::exception& error) {
    return AdLog::Log("A configuration is dropped: {}", error.what());
  }
  if (arguments_.loadConfigListener) arguments_.loadConfigListener(type, text);
}

void AdConfig::SendAnalyzeEvent(const std::string& name, const Common::EventValues& dictionary) const {
  if (arguments_.adAnalyze) arguments_.adAnalyze->SendEvent(name, dictionary);
}

std::int64_t AdConfig::GetTimeStamp() {
  return std::chrono::floor<std::chrono::seconds>(Clock::UtcNow()).time_since_epoch().count();
}

int AdConfig::GetHasInstallDays() {
  const std::int64_t installed = GetLong(KEY_USER_INSTALL_TIME);
  if (installed <= 0) return kUnknown;
  return static_cast<int>(std::chrono::seconds(GetTimeStamp() - installed) / std::chrono::days(1)) + 1;
}

std::string AdConfig::GetPhoneVersion() {
  const Bridge::Value level = Bridge::GetStatic("android.os.Build$VERSION", "SDK_INT");
  return std::to_string(level.Is<int>() ? level.AsInt() : kUnknown);
}

void AdConfig::DispatchStoredConfig() const {
  if (const auto local = LoadLocalConfig()) return DispatchLoadConfig(ConfigType::Local, *local);
  DispatchLoadConfig(ConfigType::Default, LoadDefaultConfig(arguments_.configFileName).value_or(""));
}

Http::Request AdConfig::ServerRequest() const {
  const Arguments& app = arguments_;
  const Http::Fields query = {{"app", app.appKey},
                              {"configVersion", std::to_string(AdVersionSetting::GetVersion())},
                              {"configName", AdVersionSetting::GetConfigName()},
                              {"abTestGroupId", app.abTestGroup},
                              {"appVersion", app.appVersion},
                              {"country", app.country},
                              {"interval", std::to_string(GetHasInstallDays())},
                              {"media_source", app.mediaSource},
                              {"platform_version", GetPhoneVersion()},
                              {"platform", app.platform}};
  return {.url = ServerUrl(app.isRelease, app.isUseV3) + "?" + Http::EncodeFields(query),
          .headers = {{"app", app.appKey},
                      {"version", app.appVersion},
                      {"country", app.country},
                      {"versionNum", "0"},
                      {"apiVersion", "1"},
                      {"platform", app.platform}},
          .timeout = kRequestTimeout};
}

std::optional<std::string> AdConfig::ReadAnswer(const std::string& answer) {
  const nlohmann::json root = ParseObject(answer);
  const nlohmann::json* status = ObjectAt(&root, "status");
  const auto code = static_cast<ConfigState>(IntOf(MemberAt(status, "code")).value_or(kUnknown));
  if (code == ConfigState::NO_APP_ERROR && JsonUtils::getString(status, "message") == "invalid data: no app") {
    ReportUpdate("fail", "bundle_not_found");
  }
  if (code != ConfigState::SUCCESS) throw std::runtime_error(fmt::format("its status is {}", static_cast<int>(code)));
  const std::string config = JsonUtils::getString(&root, "data");
  const auto data = VerifyOnlineConfig(config.empty() ? "{}" : config);
  if (!data) return std::nullopt;
  // The file comes first: a version stored without it would keep the server from sending it again.
  EzFile::SaveText(localConfigPath_, config, false);
  AdVersionSetting::SetVersion(data->configVersion);
  AdVersionSetting::SetConfigName(data->configName);
  ReportUpdate("success");
  return config;
}

void AdConfig::ReportUpdate(std::string outcome, std::string detail) const {
  SendAnalyzeEvent("config_update_status", Http::Fields{{std::move(outcome), std::move(detail)}});
}

}  // namespace ADSDKv3
