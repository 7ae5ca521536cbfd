/*
 * Starts the advertising SDK from a copy of the settings kept in the singleton, because the
 * Android side holds references to them after Init returns.
 */
#include "services/ads/sdk/tovalo_ad.h"

#include "engine/core/static.h"
#include "services/ads/sdk/ad_looper.h"
#include "services/ads/sdk/tovalo_ad_android.h"

namespace ADSDKv3 {

TovaloAd& TovaloAd::Get() {
  static engine::Static<TovaloAdAndroid> tovaloAd;
  return *tovaloAd;
}

void TovaloAd::Init(const TovaloAdSettings& settings) {
  settings_ = settings;
  Common::ThreadHelper::Init();
  Common::AdEventHelper::SetEventListener(settings.GetEventListener());
  DoInit(*settings_);
}

}  // namespace ADSDKv3
