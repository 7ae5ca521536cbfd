/*
 * Calls the Java helper around AppsFlyer and brings its conversion data back. Init gives the
 * helper a proxy; when data has loaded, the proxy runs OnConversionDataLoaded, which raises the
 * event that subscribers listen to. Events and the id query go the other way, as static calls that
 * take the current activity.
 */
#include "services/analytics/apps_flyer_util.h"

#include "engine/bridge/bridge.h"
#include "engine/core/static.h"
#include "framework/log/log.h"
#include "framework/platform/android_native.h"

namespace BaseFramework::ThirdPlugin::Appsflyer::AppsFlyerUtil {
namespace {

using namespace engine::Bridge;

constexpr std::string_view kUtilClass = "com.veltaplug.util.appsflyer.Util";

engine::Static<engine::Event<const std::string&>> conversionDataEvent;

void OnConversionDataLoaded(const Args& args) {
  OnDidReceiveConversionData(args[0].AsString());
  Log::I("AppsflyerCallbackListener", "onInstallConversionDataLoaded1: {0}", args[0].AsString());
}

}  // namespace

// Only loaded conversion data is passed on. The other three callbacks are bound to an empty
// method, so a failure raises no event and leaves no log entry here.
AppsflyerCallbackListener::AppsflyerCallbackListener() {
  const Method ignore = [](const Args&) {};
  proxy = MakeProxy("com.veltaplug.util.appsflyer.AppsflyerCallbackListener",
                    {{"onInstallConversionDataLoaded", &OnConversionDataLoaded},
                     {"onInstallConversionFailure", ignore},
                     {"onAppOpenAttribution", ignore},
                     {"onAttributionFailure", ignore}});
}

// Makes the standard listener and hands over to the overload below, which the type of the second
// argument selects.
void Init(const std::string& key, std::string_view /*appid*/, bool debug, bool setUerId, bool enableIMEI) {
  Init(key, AppsflyerCallbackListener(), debug, setUerId, enableIMEI);
}

void Init(const std::string& appkey, const AppsflyerCallbackListener& callback, bool isDebug, bool setUerId,
          bool enableIMEI) {
  CallStatic(kUtilClass, "init", AndroidNative::currentActivity(), appkey, callback.proxy, isDebug, setUerId,
             enableIMEI);
}

void LogEvent(const std::string& eventName, const std::optional<TextMap>& eventValues) {
  CallStatic(kUtilClass, "logEvent", AndroidNative::currentActivity(), eventName,
             AndroidNative::ConvertDictToHashMap(eventValues));
}

std::string GetUID() { return CallStatic(kUtilClass, "getUID", AndroidNative::currentActivity()).AsString(); }

engine::Event<const std::string&>& onDidReceiveConversionData() { return *conversionDataEvent; }

void OnDidReceiveConversionData(const std::string& conversionData) { onDidReceiveConversionData()(conversionData); }

}  // namespace BaseFramework::ThirdPlugin::Appsflyer::AppsFlyerUtil
