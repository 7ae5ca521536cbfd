/*
 * Carries messages from the iOS ad SDK to the listeners of the ad layer. Asking for a notify name
 * finds or builds a node for that key and stores the listener on its component; the SDK then
 * addresses the node by that name. The ad and init handlers copy their arguments into an action
 * for the main-thread queue, while SendEvent hands its event straight to AdEventHelper. Each
 * placement has a receiver of its own, and init results and events share one.
 */
#include "services/library/ios/ios_event_callback.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/static.h"
#include "engine/scene/template.h"
#include "framework/text/parsing.h"
#include "services/ads/sdk/ad_log.h"
#include "services/ads/sdk/ad_looper.h"
#include "services/ads/sdk/announcements.h"
#include "services/library/ad_config/json_utils.h"

namespace ADSDKv3 {
namespace {

using namespace Common;
using namespace engine;
using JsonUtils::getString;

// Lives in the same map as the placement ids, so a placement called "Listener" would share this
// node.
constexpr char kSharedKey[] = "Listener";
constexpr char kEventNameKey[] = "eventNameKey";

Static<std::map<std::string, Ref<IOSEventCallback>>> receivers;

IOSEventCallback& Receiver(const std::string& key) {
  Ref<IOSEventCallback>& receiver = (*receivers)[key];
  // A new key starts with a null Ref, and a Ref turns null when its component is destroyed; in
  // both cases a fresh node is built.
  if (!receiver) {
    // The key makes the name unique, which delivery by name depends on: "Listener" gives
    // "IOSEventCallback_Listener".
    Node& node =
        Build(fmt::format("{}_{}", IOSEventCallback::TAG, key), [](Node& root) { root.Add<IOSEventCallback>(); });
    node.KeepAcrossScenes();
    receiver = node.Get<IOSEventCallback>();
  }
  return *receiver;
}

// Has `call(listener, arguments...)` run from the queue; nothing without a listener.
template <class Listener, class Call, class... Arguments>
void Post(const std::shared_ptr<Listener>& listener, Call call, Arguments... arguments) {
  // Captures by copy, since the message and even the receiver may be gone when the action runs.
  // The copied pointer also keeps the listener alive, so a call queued before RemoveAdListener
  // still arrives. std::invoke lets `call` be a member function or a free one.
  if (listener) ThreadHelper::ExecuteOnMainThread([=] { std::invoke(call, *listener, arguments...); });
}

// Whatever standard exception the parsing or `read` throws ends here. `read` should therefore take
// all its fields before it posts or sends, so that a bad message has no partial effect.
void ReadOrDrop(const std::string& message, const std::function<void(const nlohmann::json&)>& read) {
  try {
    read(Lexivo::JsonText::ParseObject(message));
  } catch (const std::exception& error) {
    AdLog::Log("{} dropped a message: {}", IOSEventCallback::TAG, error.what());
  }
}

// "3:No fill: retry" gives code 3 and "No fill: retry", as only the first colon splits. "timeout"
// gives code 0 and the message "null", and is logged; an empty text gives the same result without
// the log.
AdError ParseInitError(std::string_view text) {
  const size_t colon = text.find(':');
  const auto code = BaseFramework::TryParse<int>(text.substr(0, colon));
  if (!code && !text.empty()) Console::Info("\"{}\" does not begin with an error code", text);
  // Without the check for npos, adding 1 would wrap to 0 and make the whole text the message.
  const std::string_view message = colon == std::string_view::npos ? "" : text.substr(colon + 1);
  return {code.value_or(0), std::string(message.empty() ? "null" : message)};
}

}  // namespace

std::string IOSEventCallback::GetAdListenerNotifyName(const std::string& placementId,
                                                      std::shared_ptr<IADListener> listener) {
  IOSEventCallback& receiver = Receiver(placementId);
  receiver.placementId_ = placementId;
  // A placement has one listener: a second call replaces the first and returns the same name.
  receiver.iadListener_ = std::move(listener);
  return receiver.node().name();
}

std::string IOSEventCallback::GetInitListenerNotifyName(std::shared_ptr<IInitListener> listener) {
  Receiver(kSharedKey).initListener_ = std::move(listener);
  return GetEventListenerNotifyName();
}

std::string IOSEventCallback::GetEventListenerNotifyName() { return Receiver(kSharedKey).node().name(); }

void IOSEventCallback::RemoveAdListener(const std::string& placementId) {
  // The entry leaves the map before the node is destroyed, so a later request for this placement
  // builds a new receiver. An unknown id gives an empty handle.
  const auto entry = receivers->extract(placementId);
  if (!entry || !entry.mapped()) return;
  // Post ignores a null listener, so a message that still reaches this component does nothing.
  entry.mapped()->iadListener_.reset();
  entry.mapped()->node().Destroy();
}

void IOSEventCallback::OnADLoaded(const std::string& msg) const { Post(iadListener_, &IADListener::OnADLoaded, msg); }
void IOSEventCallback::OnADShow(const std::string& msg) const { Post(iadListener_, &IADListener::OnADShow, msg); }
void IOSEventCallback::OnADClick(const std::string& msg) const { Post(iadListener_, &IADListener::OnADClick, msg); }
void IOSEventCallback::OnADClose(const std::string& msg) const { Post(iadListener_, &IADListener::OnADClose, msg); }

void IOSEventCallback::OnRewardedVideoCompleted(const std::string& msg) const {
  Post(iadListener_, AnnounceRewardedVideo, msg, placementId_);
}

void IOSEventCallback::OnError(const std::string& msg) const {
  ReadOrDrop(msg, [this](const nlohmann::json& json) {
    const AdError error{BaseFramework::Parse<int>(getString(&json, "code")), getString(&json, "msg")};
    Post(iadListener_, &IADListener::OnError, getString(&json, "platform"), error);
  });
}

void IOSEventCallback::OnInitSuccess() const { Post(initListener_, AnnounceSuccess); }

void IOSEventCallback::OnInitError(const std::string& callbackMsg) const {
  AdLog::Log("{}OnInitError {}", TAG, callbackMsg);
  Post(initListener_, &IInitListener::OnError, ParseInitError(callbackMsg));
}

void IOSEventCallback::SendEvent(const std::optional<std::string>& eventJson) const {
  // Comes first, so that nothing is parsed or logged while events are inactive.
  if (!AdEventHelper::IsActive()) return;
  if (!eventJson) return AdLog::Log("{} SendEvent error: eventJson is null", TAG);
  ReadOrDrop(*eventJson, [](const nlohmann::json& json) {
    // Engaged from the start: an event without parameters carries an empty list, not an absent
    // one.
    EventValues values(std::in_place);
    for (const auto& [key, value] : json.items()) {
      if (key != kEventNameKey) values->emplace_back(key, Lexivo::JsonText::TextOf(&value));
    }
    // Throws when the name is absent or is not a string, and ReadOrDrop then logs the message with
    // nothing sent.
    AdEventHelper::SendEvent(json.at(kEventNameKey).get<std::string>(), std::move(values));
  });
}

}  // namespace ADSDKv3
