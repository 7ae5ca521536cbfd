#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/http.h"
#include "framework/singleton/framework_singleton.h"
#include "framework/storage/ez_file.h"
#include "services/ads/sdk/tovalo_ad_settings.h"
#include "services/library/ad_config/tovalo_ad_define.h"

namespace ADSDKv3 {

// The older loader of the ad configuration, which fetches and stores it without the SDK. Main thread only.
class AdConfig : public BaseFramework::MonoSingleton<AdConfig> {
 public:
  using ConfigType = TovaloAdDefine::ConfigType;
  using LoadConfigListener = std::function<void(ConfigType, const std::string& config)>;

  static constexpr const char* kNodeName = TovaloAdDefine::AD_CONFIG_GO_NAME;

  struct ConfigData {
    int configVersion = 0;
    std::string configName;
  };

  // The content files' helpers under the loader's name.
  struct EzFile {
    static constexpr auto LoadText = Lexivo::EzFile::LoadText;
    static constexpr auto SaveText = Lexivo::EzFile::SaveText;
    static constexpr auto IsFileExist = Lexivo::EzFile::IsFileExist;
    static constexpr auto RijndaelEncrypt = Lexivo::EzFile::RijndaelEncrypt;
    static constexpr auto RijndaelDecrypt = Lexivo::EzFile::RijndaelDecrypt;
  };

  struct Arguments {
    std::string appKey;
    std::string appVersion;
    std::string country;
    std::string platform;
    std::string configFileName;  // The resource that holds the default configuration.
    std::string abTestGroup;
    std::string mediaSource;
    const Common::LoadStrategy* loadStrategy = &Common::LoadStrategy::Local;
    bool isUseV3 = true;
    std::shared_ptr<Common::IEventListener> adAnalyze;
    LoadConfigListener loadConfigListener;
    bool isRelease = false;
  };

  // Hands the listener the local configuration, the server's or both, as the strategy says. Always true.
  bool Init(Arguments arguments);

  // None when there is no such file.
  std::optional<std::string> LoadLocalConfig() const;
  // Also sets the stored version to 0, so that the server sends its own again.
  static std::optional<std::string> LoadDefaultConfig(const std::string& name);
  // `done` is given the new configuration, or none when the server has none or has failed.
  engine::Routine LoadServerConfig(std::function<void(const std::optional<std::string>&)> done);
  // Stores and returns the configuration in the server's answer, if it holds a new one.
  std::optional<std::string> ProcessOnlineData(const std::string& answer);
  // None, and reported as "no_update", when its version is 0. Throws for malformed JSON.
  std::optional<ConfigData> VerifyOnlineConfig(const std::string& config) const;
  // A text that is no JSON object is dropped.
  void DispatchLoadConfig(ConfigType type, const std::string& text) const;
  void SendAnalyzeEvent(const std::string& name, const Common::EventValues& dictionary) const;

  // Seconds since 1970.
  static std::int64_t GetTimeStamp();
  // 1 on the first day; -1 when the day of the installation is unknown.
  static int GetHasInstallDays();
  // The Android API level, or "-1".
  static std::string GetPhoneVersion();

 private:
  void DispatchStoredConfig() const;
  engine::Http::Request ServerRequest() const;
  std::optional<std::string> ReadAnswer(const std::string& answer);
  void ReportUpdate(std::string outcome, std::string detail = {}) const;

  Arguments arguments_;
  std::string localConfigPath_;
};

}  // namespace ADSDKv3
