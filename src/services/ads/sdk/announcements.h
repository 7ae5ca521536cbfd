#pragma once

#include "services/ads/sdk/ad_listeners.h"

// The two callbacks that do more than reach their listener, whichever edition of the SDK they come from. Main thread.
namespace ADSDKv3::Common {

// Logs the configuration in use first.
void AnnounceSuccess(IInitListener& listener);
// Reports the reward as an analytics event first.
void AnnounceRewardedVideo(IADListener& listener, const std::string& platform, const std::string& placementId);

}  // namespace ADSDKv3::Common
