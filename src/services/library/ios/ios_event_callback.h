#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "services/ads/sdk/ad_listeners.h"

namespace ADSDKv3 {

// Receives the messages that the iOS edition of the SDK sends to nodes by name, and posts them to the listeners through
// the ad layer's main-thread queue. A malformed message is logged and dropped. Main thread only.
class IOSEventCallback : public engine::Component {
 public:
  static constexpr std::string_view TAG = "IOSEventCallback";

  // Each makes or updates a receiver that survives scene switches, and returns the name to give to the SDK.
  static std::string GetAdListenerNotifyName(const std::string& placementId,
                                             std::shared_ptr<Common::IADListener> listener);
  static std::string GetInitListenerNotifyName(std::shared_ptr<Common::IInitListener> listener);
  static std::string GetEventListenerNotifyName();
  static void RemoveAdListener(const std::string& placementId);

  // `msg` is the platform.
  void OnADLoaded(const std::string& msg) const;
  void OnADShow(const std::string& msg) const;
  void OnADClick(const std::string& msg) const;
  void OnADClose(const std::string& msg) const;
  void OnRewardedVideoCompleted(const std::string& msg) const;
  // {"platform": "...", "code": "3", "msg": "..."}
  void OnError(const std::string& msg) const;

  void OnInitSuccess() const;
  // "code:message"
  void OnInitError(const std::string& callbackMsg) const;
  // An object of parameters, with the event's name under "eventNameKey".
  void SendEvent(const std::optional<std::string>& eventJson) const;

 private:
  std::string placementId_;
  std::shared_ptr<Common::IInitListener> initListener_;
  std::shared_ptr<Common::IADListener> iadListener_;
};

}  // namespace ADSDKv3
