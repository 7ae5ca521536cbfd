/*
 * Builds the Java objects that the SDK calls back, and leads those calls to the C++ listeners. Ad
 * and init callbacks read their arguments on the calling thread, then post an action that holds
 * plain C++ copies and a shared pointer to the listener. With a null listener they do nothing. The
 * onInit and configuration-change callbacks are not posted, but run directly on the calling
 * thread.
 */
#include "services/ads/sdk/listener_proxies.h"

#include "engine/bridge/bridge.h"
#include "services/ads/sdk/ad_looper.h"
#include "services/ads/sdk/announcements.h"

namespace ADSDKv3::Android {
namespace {

using namespace Common;
using namespace engine::Bridge;

AdError ReadError(const Value& error) {
  const int code = error.Call("getCode").AsInt();
  // For a known code the Java message gives way to the fixed one: 1200 reads "no fill" whatever
  // getMsg returns.
  return AdError::GetError(code, error.Call("getMsg").AsString());
}

// Makes the array that Java's toArray(T[]) fills, whose element type makes the result a String
// array. A length of 3 gives three "-" entries, and a set of that size overwrites them all.
Value javaArrayFromCS(int length) {
  constexpr std::string_view kString = "java.lang.String";
  List items;
  for (int index = 0; index < length; ++index) items.push_back(New(kString, "-"));
  return NewArray(kString, items);
}

// Keeps the order in which keySet lists the keys. An empty map gives nullopt, just as a null key
// set does.
EventValues ReadMap(const Value& map) {
  const Value keySet = map.Call("keySet");
  if (keySet.IsNull()) return std::nullopt;
  TextMap values;
  for (const Value& key : keySet.Call("toArray", javaArrayFromCS(keySet.Call("size").AsInt())).AsArray()) {
    values.emplace_back(key.AsString(), map.Call("get", key).ToText());
  }
  return values.empty() ? std::nullopt : EventValues(std::move(values));
}

void SendEvent(const Args& args) {
  // Asks first, so that the map is not read across the bridge, key by key, when nobody listens.
  if (AdEventHelper::IsActive()) AdEventHelper::SendEvent(args[0].AsString(), ReadMap(args[1]));
}

// A callback whose one argument is the platform, and which runs `handle` on the main thread.
template <class Handler>
Method OnMainThread(const std::shared_ptr<IADListener>& listener, Handler handle) {
  return [listener, handle](const Args& args) {
    if (!listener) return;
    // The platform is read before posting, and the copied shared pointer keeps the listener alive
    // until the action runs. std::invoke accepts both a member function pointer, which still
    // reaches overrides such as RewardPlacement::OnADClose, and a lambda.
    ThreadHelper::ExecuteOnMainThread([=, platform = args[0].AsString()] { std::invoke(handle, *listener, platform); });
  };
}

}  // namespace

Value BridgeADListenerProxy(const std::string& placementId, const std::shared_ptr<IADListener>& listener) {
  const auto onError = [listener](const Args& args) {
    if (!listener) return;
    ThreadHelper::ExecuteOnMainThread(
        [listener, platform = args[0].AsString(), error = ReadError(args[1])] { listener->OnError(platform, error); });
  };
  // The Java callback brings only the platform, so the placement id comes from the one this proxy
  // was made for.
  const auto onCompleted = [placementId](IADListener& target, const std::string& platform) {
    AnnounceRewardedVideo(target, platform, placementId);
  };
  // The keys are the Java method names and must match them exactly. onADGroupLoaded has no
  // counterpart in IADListener, so its handler is empty.
  return MakeProxy("com.tovalo.adsdk.bridge.IBridgeListener",
                   {{"onADLoaded", OnMainThread(listener, &IADListener::OnADLoaded)},
                    {"onADGroupLoaded", [](const Args&) {}},
                    {"onError", onError},
                    {"onADShow", OnMainThread(listener, &IADListener::OnADShow)},
                    {"onADClick", OnMainThread(listener, &IADListener::OnADClick)},
                    {"onADClose", OnMainThread(listener, &IADListener::OnADClose)},
                    {"onRewardedVideoCompleted", OnMainThread(listener, onCompleted)}});
}

Value BridgeInitListenerProxy(const std::shared_ptr<IInitListener>& listener, const std::function<void()>& onInit) {
  const auto onSuccess = [listener, onInit](const Args&) {
    if (!listener) return;
    // Runs before the success is posted, so what it sets up is in place when OnSuccess is called.
    // Without a listener it does not run either.
    if (onInit) onInit();
    ThreadHelper::ExecuteOnMainThread([listener] { AnnounceSuccess(*listener); });
  };
  const auto onError = [listener](const Args& args) {
    if (!listener) return;
    ThreadHelper::ExecuteOnMainThread([listener, error = ReadError(args[0])] { listener->OnError(error); });
  };
  return MakeProxy("com.tovalo.adsdk.common.IInitListener", {{"onSuccess", onSuccess}, {"onError", onError}});
}

Value BridgeEventListenerProxy() {
  return MakeProxy("com.tovalo.adsdk.common.IEventListener", {{"sendEvent", &SendEvent}});
}

// Shares SendEvent with the proxy above, so configuration events reach the same analytics
// listener.
Value BridgeConfigEventListenerProxy() {
  return MakeProxy("com.tovalo.adsdk.config.ISendConfigEventListener", {{"sendEvent", &SendEvent}});
}

Value BridgeConfigChangeListenerProxy(const std::function<void(bool, const std::string&)>& callback) {
  const auto change = [callback](const Args& args) {
    // A callback that needs the main thread has to post its own work there.
    if (callback) callback(args[0].AsBool(), args[1].AsString());
  };
  return MakeProxy("com.tovalo.adsdk.config.IConfigChangeListener", {{"change", change}});
}

}  // namespace ADSDKv3::Android
