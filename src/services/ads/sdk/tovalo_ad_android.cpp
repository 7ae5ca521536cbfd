/*
 * Turns the facade's operations into calls on the SDK's Java classes. Loading, showing, hiding,
 * resetting, pausing and resuming go to Android's UI thread, while the listener, the banner size,
 * the direct IsValid and the configuration queries run on the caller's thread. Start-up is a
 * chain: DoInit builds two proxies and requests a configuration, and what the SDK reports comes
 * back through onConfigChange, which ignores it or calls the SDK's `init`. The activity and the
 * application are read once and shared.
 */
#include "services/ads/sdk/tovalo_ad_android.h"

#include "engine/bridge/bridge.h"
#include "services/ads/sdk/ad_log.h"
#include "services/ads/sdk/ad_looper.h"
#include "services/ads/sdk/listener_proxies.h"

namespace ADSDKv3 {
namespace {

namespace Bridge = engine::Bridge;
using Bridge::CallStatic;

constexpr std::string_view kSdk = "com.tovalo.adsdk.TovaloAd";
constexpr std::string_view kSdkBridge = "com.tovalo.adsdk.bridge.AdBridge";
constexpr std::string_view kApiBuilder = "com.tovalo.adsdk.network.AdApi$Builder";
constexpr std::string_view kConfigBuilder = "com.tovalo.adsdk.config.AdConfig$Builder";
constexpr std::string_view kBannerSize = "com.tovalo.adsdk.common.BannerSize";
constexpr std::string_view kLocalConfigPath = "adDefaultConfig.json";

}  // namespace

void TovaloAdAndroid::SetADListener(const std::string& placementId, std::shared_ptr<Common::IADListener> listener) {
  CallStatic(kSdkBridge, "setADListener", placementId, Android::BridgeADListenerProxy(placementId, listener));
}

void TovaloAdAndroid::Load(const std::string& placementId) {
  RunAndroidThread([placementId] { CallStatic(kSdk, "load", placementId); });
}

void TovaloAdAndroid::SetBannerSize(const std::string& placementId, BannerSize bannerSize) {
  CallStatic(kSdk, "setBannerSize", placementId, GetBannerSize(bannerSize));
}

void TovaloAdAndroid::IsValid(const std::string& placementId, bool userTrigger, const std::string& positionId,
                              std::function<void(bool)> validCallback) {
  // Copies the arguments, since the action can outlast the caller's. An empty callback is allowed:
  // the SDK is still asked, and the answer is dropped.
  RunAndroidThread([=, this] {
    const bool valid = IsValid(placementId, userTrigger, positionId);
    if (validCallback) Common::ThreadHelper::ExecuteOnMainThread([=] { validCallback(valid); });
  });
}

bool TovaloAdAndroid::IsValid(const std::string& placementId, bool userTrigger, const std::string& positionId) {
  return CallStatic(kSdk, "isValid", placementId, userTrigger, positionId).AsBool();
}

void TovaloAdAndroid::Show(const std::string& placementId, const std::string& /*positionId*/) {
  RunAndroidThread([placementId] { CallStatic(kSdk, "show", placementId); });
}

void TovaloAdAndroid::ShowBannerAD(const std::string& placementId, const std::string& /*positionId*/,
                                   BannerPosition position, int offset) {
  RunAndroidThread([=, this] {
    CallStatic(kSdkBridge, "showBanner", placementId, Activity(), ExtendEnum::ToInt(position), offset);
  });
}

void TovaloAdAndroid::HideBanner(const std::string& placementId) {
  RunAndroidThread([placementId] { CallStatic(kSdkBridge, "hideBanner", placementId); });
}

void TovaloAdAndroid::Reset() {
  RunAndroidThread([] { CallStatic(kSdk, "reset"); });
}

void TovaloAdAndroid::Pause() {
  RunAndroidThread([] { CallStatic(kSdk, "pause"); });
}

void TovaloAdAndroid::Resume() {
  RunAndroidThread([] { CallStatic(kSdk, "resume"); });
}

std::string TovaloAdAndroid::GetConfigName() { return CallStatic(kSdk, "getConfigName").AsString(); }

std::string TovaloAdAndroid::GetConfigVersion() { return CallStatic(kSdk, "getConfigVersion").AsString(); }

// Both proxies are stored before the request goes out, because onConfigChange hands them to the
// SDK's `init` from another thread. `settings` is captured by reference and must outlive every
// later callback.
void TovaloAdAndroid::DoInit(const TovaloAdSettings& settings) {
  AdLog::SetLog(!settings.IsRelease());
  initProxy_ = Android::BridgeInitListenerProxy(settings.GetInitListener(),
                                                [this] { CallStatic(kSdk, "setMainActivity", Activity()); });
  eventProxy_ = Android::BridgeEventListenerProxy();
  const auto onChange = [this, &settings](bool isLocal, const std::string& config) {
    onConfigChange(settings, isLocal, config);
  };
  RunAndroidThread([this, &settings, onChange] {
    const Value config = GetAdConfig(settings);
    // Added before `request`, so that a configuration that arrives at once still finds its
    // listener.
    config.Call("addConfigChangeListener", Android::BridgeConfigChangeListenerProxy(onChange));
    config.Call("request");
  });
}

void TovaloAdAndroid::onConfigChange(const TovaloAdSettings& settings, bool isLocal, const std::string& config) {
  const Common::LoadStrategy& strategy = settings.GetLoadStrategy();
  // With the Local strategy a remote configuration is ignored, so it cannot reset an SDK started
  // from the local one. The strategies are unique objects, which makes comparing addresses enough.
  if (!isLocal && &strategy == &Common::LoadStrategy::Local) return;
  // Holds its own copy of `config`, because the remote path runs it on the UI thread later.
  // `application_` is filled by then: DoInit went through Activity() before it requested any
  // configuration.
  const auto init = [this, &settings, isLocal, config] {
    CallStatic(kSdk, "init", application_, config, settings.IsRelease(), settings.IsOnline(), initProxy_, eventProxy_,
               isLocal, settings.GetLoadStrategy().Msg);
  };
  if (isLocal) return init();
  // A reset posted on its own would run after this init and could wipe it, so the UI thread does both, in order.
  RunAndroidThread([init] {
    CallStatic(kSdk, "reset");
    init();
  });
}

Bridge::Value TovaloAdAndroid::GetAdApi(const TovaloAdSettings& settings) {
  return Bridge::New(kApiBuilder, Activity())
      .Call("isDebug", !settings.IsRelease())
      .Call("setGroupId", settings.GetAbTestGroup())
      .Call("setPackageName", settings.GetAppKey())
      .Call("isUseV3", settings.IsUseV3())
      .Call("setProductionid", settings.GetProductionId())
      .Call("build");
}

Bridge::Value TovaloAdAndroid::GetAdConfig(const TovaloAdSettings& settings) {
  const Value api = GetAdApi(settings);
  Value builder = Bridge::New(kConfigBuilder, Activity())
                      .Call("setAdApi", api)
                      .Call("setSendConfigEventListener", Android::BridgeConfigEventListenerProxy())
                      .Call("setLocalConfigPath", kLocalConfigPath)
                      .Call("setLoadStrategy", settings.GetLoadStrategy().ToFlag());
  if (settings.IsLocalConfigOnly()) builder = builder.Call("forceLocalAdConfig");
  return builder.Call("build");
}

// Any size other than small or medium gets HEIGHT_LARGE. The first request for a field reads the
// Java constant, later ones find it in `bannerSizes_`. The keys are views of string literals, so
// they stay valid as long as the map.
Bridge::Value TovaloAdAndroid::GetBannerSize(BannerSize size) {
  std::string_view field = "HEIGHT_LARGE";
  if (size == BannerSize::HEIGHT_SMALL) field = "HEIGHT_SMALL";
  if (size == BannerSize::HEIGHT_MEDIUM) field = "HEIGHT_MEDIUM";
  const auto [constant, isNew] = bannerSizes_.try_emplace(field);
  if (isNew) constant->second = Bridge::GetStatic(kBannerSize, field);
  return constant->second;
}

// Several threads may come here together: call_once lets one read both fields while the others
// wait. `application_` is filled nowhere else, so Activity() must have run before it is used.
const Bridge::Value& TovaloAdAndroid::Activity() {
  std::call_once(activityRead_, [this] {
    activity_ = Bridge::GetStatic(Bridge::kPlayerClass, "currentActivity");
    application_ = activity_.Call("getApplication");
  });
  return activity_;
}

// Android's runOnUiThread runs the action at once when already on the UI thread and queues it
// otherwise, so the action must not refer to the caller's locals.
void TovaloAdAndroid::RunAndroidThread(std::function<void()> action) {
  Activity().Call("runOnUiThread", Bridge::MakeRunnable(std::move(action)));
}

}  // namespace ADSDKv3
