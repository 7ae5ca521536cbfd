#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/ads/sdk/ad_error.h"

// What the game hears from the SDK, always on the main thread.
namespace ADSDKv3::Common {

// `platform` names the ad network that served the ad.
class IADListener {
 public:
  virtual ~IADListener() = default;
  virtual void OnADLoaded(const std::string& /*platform*/) {}
  virtual void OnError(const std::string& platform, const AdError& adError) = 0;
  virtual void OnADShow(const std::string& /*platform*/) {}
  virtual void OnADClick(const std::string& /*platform*/) {}
  virtual void OnADClose(const std::string& /*platform*/) {}
  virtual void OnRewardedVideoCompleted(const std::string& /*platform*/) {}
};

class IInitListener {
 public:
  virtual ~IInitListener() = default;
  virtual void OnSuccess() = 0;
  virtual void OnError(const AdError& adError) = 0;
};

// In order; none for an event without values.
using EventValues = std::optional<std::vector<std::pair<std::string, std::string>>>;

class IEventListener {
 public:
  virtual ~IEventListener() = default;
  virtual void SendEvent(const std::string& eventName, const EventValues& values) = 0;
};

// Forwards the SDK's analytics events to one listener. Usable from any thread.
namespace AdEventHelper {
bool IsActive();
void SetEventListener(std::shared_ptr<IEventListener> listener);
// The listener hears of it from the main-thread queue.
void SendEvent(std::string eventName, EventValues values);
}  // namespace AdEventHelper

}  // namespace ADSDKv3::Common
