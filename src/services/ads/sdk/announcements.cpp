/*
 * Adds the configuration's name and version to two SDK callbacks before passing them on, reading
 * both from TovaloAd at the time of the call.
 */
#include "services/ads/sdk/announcements.h"

#include "engine/core/console.h"
#include "services/ads/sdk/tovalo_ad.h"

namespace ADSDKv3::Common {

void AnnounceSuccess(IInitListener& listener) {
  const std::string name = TovaloAd::Get().GetConfigName();
  engine::Console::Info("ADSDK init from config: {} - {}", name, TovaloAd::Get().GetConfigVersion());
  listener.OnSuccess();
}

void AnnounceRewardedVideo(IADListener& listener, const std::string& platform, const std::string& placementId) {
  // Skips gathering the values when nobody listens. SendEvent only queues the event, so
  // OnRewardedVideoCompleted below runs before the analytics listener hears of it.
  if (AdEventHelper::IsActive()) {
    AdEventHelper::SendEvent("u_adapter_rc_called",
                             EventValues::value_type{{"platform", platform},
                                                     {"placementId", placementId},
                                                     {"config_version", TovaloAd::Get().GetConfigVersion()},
                                                     {"configName", TovaloAd::Get().GetConfigName()}});
  }
  listener.OnRewardedVideoCompleted(platform);
}

}  // namespace ADSDKv3::Common
