#pragma once

#include <optional>
#include <string>

#include "engine/bridge/value.h"
#include "engine/core/event.h"

// The attribution service.
namespace BaseFramework::ThirdPlugin::Appsflyer::AppsFlyerUtil {

// The proxy through which the service reports; it raises onDidReceiveConversionData.
struct AppsflyerCallbackListener {
  AppsflyerCallbackListener();
  engine::Bridge::Value proxy;
};

// The service has no use for `appid` on Android.
void Init(const std::string& key, std::string_view appid, bool debug, bool setUerId, bool enableIMEI);
void Init(const std::string& appkey, const AppsflyerCallbackListener& callback, bool isDebug, bool setUerId,
          bool enableIMEI);

void LogEvent(const std::string& eventName, const std::optional<engine::Bridge::TextMap>& eventValues);
// The service's id for this device.
std::string GetUID();
// The service counts launches by itself on Android.
inline void TrackAppLaunch() {}

// Raised with JSON text on a thread of the service, so subscribe before Init, and without an owner.
engine::Event<const std::string&>& onDidReceiveConversionData();
void OnDidReceiveConversionData(const std::string& conversionData);

}  // namespace BaseFramework::ThirdPlugin::Appsflyer::AppsFlyerUtil
