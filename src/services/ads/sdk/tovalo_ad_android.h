#pragma once

#include <map>
#include <mutex>

#include "engine/bridge/value.h"
#include "services/ads/sdk/tovalo_ad.h"

namespace ADSDKv3 {

// The facade as calls on the SDK's Android classes.
class TovaloAdAndroid : public TovaloAd {
 public:
  using TovaloAd::Show;
  using TovaloAd::ShowBannerAD;

  void SetADListener(const std::string& placementId, std::shared_ptr<Common::IADListener> listener) override;
  void Load(const std::string& placementId) override;
  void SetBannerSize(const std::string& placementId, BannerSize bannerSize) override;
  void IsValid(const std::string& placementId, bool userTrigger, const std::string& positionId,
               std::function<void(bool)> validCallback) override;
  bool IsValid(const std::string& placementId, bool userTrigger, const std::string& positionId) override;
  void Show(const std::string& placementId, const std::string& positionId) override;
  void ShowBannerAD(const std::string& placementId, const std::string& positionId, BannerPosition position,
                    int offset) override;
  void HideBanner(const std::string& placementId) override;
  void Reset() override;
  void Pause() override;
  void Resume() override;
  std::string GetConfigName() override;
  std::string GetConfigVersion() override;

 private:
  using Value = engine::Bridge::Value;

  void DoInit(const TovaloAdSettings& settings) override;
  // On a thread of the SDK. A local configuration starts the SDK there; a remote one resets it and starts it anew on
  // the UI thread.
  void onConfigChange(const TovaloAdSettings& settings, bool isLocal, const std::string& config);
  Value GetAdApi(const TovaloAdSettings& settings);
  Value GetAdConfig(const TovaloAdSettings& settings);
  Value GetBannerSize(BannerSize size);
  const Value& Activity();
  void RunAndroidThread(std::function<void()> action);

  std::once_flag activityRead_;
  Value activity_;
  Value application_;
  Value initProxy_;
  Value eventProxy_;
  std::map<std::string_view, Value> bannerSizes_;
};

}  // namespace ADSDKv3
