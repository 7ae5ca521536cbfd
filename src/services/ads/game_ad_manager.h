#pragma once

#include <string>

#include "services/ads/sdk/ad_listeners.h"

namespace Lexivo {

class AdPlacement;
using ADSDKv3::Common::AdError;

namespace GameAdID {
inline constexpr char BannerID[] = "banner01";
inline constexpr char InterstitalLevelPassID[] = "inter01";
inline constexpr char RewardGameID[] = "reward01";
}  // namespace GameAdID

// The game's side of the ad layer. Main thread only.
namespace GameAdManager {

bool isRemoveAds();
bool isDebug();
bool isFullSceneShowing();
void setIsFullSceneShowing(bool showing);

// Once, at start-up. The ads are preloaded when the SDK is ready.
void Init(bool debug, int abTestId);
// Preloads the rewarded video and, unless ads are removed, the banner and the interstitial.
void RequestAD();
bool IsCanShowAD(const std::string& placementId);
// Drops the later callbacks for this id.
void RemoveNotify(const std::string& placementId);
// False, and nothing shows, when the ad is not ready.
bool ShowAd(const AdPlacement& placement);
void CloseBannerAd(const std::string& placementId);

}  // namespace GameAdManager

class AdInitListener : public ADSDKv3::Common::IInitListener {
 public:
  void OnSuccess() override;
  void OnError(const AdError& adError) override;
};

// The SDK's own analytics events are not forwarded.
class AdEventListener : public ADSDKv3::Common::IEventListener {
 public:
  void SendEvent(const std::string& /*eventName*/, const ADSDKv3::Common::EventValues& /*values*/) override {}
};

}  // namespace Lexivo
