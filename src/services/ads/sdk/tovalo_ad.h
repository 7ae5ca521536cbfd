#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/ads/sdk/tovalo_ad_settings.h"

namespace ADSDKv3 {

enum class BannerSize { HEIGHT_SMALL = 50, HEIGHT_MEDIUM = 90, HEIGHT_LARGE = 250 };
enum class BannerPosition { BOTTOM = 0, TOP = 1 };

namespace ExtendEnum {
template <class Enum>
constexpr int ToInt(Enum value) {
  return static_cast<int>(value);
}
}  // namespace ExtendEnum

// The one door to the advertising SDK, for the main thread. Operations without a result return before the SDK has
// acted; what comes of them reaches the placement's listener.
class TovaloAd {
 public:
  static TovaloAd& Get();
  virtual ~TovaloAd() = default;

  // Once, at start-up.
  void Init(const TovaloAdSettings& settings);

  // The SDK keeps the listener until the next one for this id; null silences the id.
  virtual void SetADListener(const std::string& placementId, std::shared_ptr<Common::IADListener> listener) = 0;
  virtual void Load(const std::string& placementId) = 0;
  virtual void SetBannerSize(const std::string& placementId, BannerSize bannerSize) = 0;
  // Answers on the main thread, once the UI thread has asked the SDK.
  virtual void IsValid(const std::string& placementId, bool userTrigger, const std::string& positionId,
                       std::function<void(bool)> validCallback) = 0;
  // True when an ad is ready to show.
  virtual bool IsValid(const std::string& placementId, bool userTrigger, const std::string& positionId) = 0;
  virtual void Show(const std::string& placementId, const std::string& positionId) = 0;
  virtual void ShowBannerAD(const std::string& placementId, const std::string& positionId, BannerPosition position,
                            int offset) = 0;
  virtual void HideBanner(const std::string& placementId) = 0;
  virtual void Reset() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual std::string GetConfigName() = 0;
  virtual std::string GetConfigVersion() = 0;

  void Show(const std::string& placementId) { Show(placementId, placementId); }
  void ShowBannerAD(const std::string& placementId, BannerPosition position, int offset) {
    ShowBannerAD(placementId, placementId, position, offset);
  }

 protected:
  // `settings` stays valid until shutdown.
  virtual void DoInit(const TovaloAdSettings& settings) = 0;

 private:
  std::optional<TovaloAdSettings> settings_;
};

}  // namespace ADSDKv3
