#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/bridge/value.h"
#include "services/ads/sdk/ad_listeners.h"

// The SDK's callback interfaces. It calls them on its own threads; they pass what they hear to the main thread.
namespace ADSDKv3::Android {

// Keeps the listener alive. Without one it drops every callback.
engine::Bridge::Value BridgeADListenerProxy(const std::string& placementId,
                                            const std::shared_ptr<Common::IADListener>& listener);

// `onInit` runs on the SDK's thread, before the listener hears of a success.
engine::Bridge::Value BridgeInitListenerProxy(const std::shared_ptr<Common::IInitListener>& listener,
                                              const std::function<void()>& onInit);

// Both hand the SDK's analytics events to AdEventHelper.
engine::Bridge::Value BridgeEventListenerProxy();
engine::Bridge::Value BridgeConfigEventListenerProxy();

// The callback runs on the SDK's thread.
engine::Bridge::Value BridgeConfigChangeListenerProxy(
    const std::function<void(bool isLocal, const std::string& config)>& callback);

}  // namespace ADSDKv3::Android
