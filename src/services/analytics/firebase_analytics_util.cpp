/*
 * Forwards events and user properties to the Java helper around Firebase Analytics. Every
 * operation but Init runs through Send, which calls Init first, so callers need no start-up step;
 * the shared flag `started` keeps the Java `init` to a single call.
 */
#include "services/analytics/firebase_analytics_util.h"

#include "engine/bridge/bridge.h"
#include "engine/core/static.h"
#include "framework/platform/android_native.h"

namespace GameSDK::Firebase::FirebaseAnalyticsUtil {
namespace {

using namespace engine::Bridge;
namespace AndroidNative = BaseFramework::AndroidNative;

constexpr std::string_view kUtilClass = "com.veltaplug.util.firebase.AnalyticsUtil";

engine::Static<std::atomic<bool>> started;

template <class... Arguments>
void Send(std::string_view method, const Arguments&... arguments) {
  Init();
  CallStatic(kUtilClass, method, arguments...);
}

}  // namespace

void Init() {
  // The exchange is atomic, so when threads arrive together one alone reads false and makes the
  // call.
  if (!started->exchange(true)) CallStatic(kUtilClass, "init", AndroidNative::currentActivity());
}

void LogEvent(const std::string& eventName) { Send("logEvent", eventName); }

void LogEvent(const std::string& eventName, const std::string& key, const std::string& value) {
  Send("logEvent", eventName, key, value);
}

// The numeric overloads keep their type up to the Java call. A double such as 0.5 converts equally
// well to int, int64_t and float and does not compile; write 0.5f.
void LogEvent(const std::string& eventName, const std::string& key, int value) {
  Send("logEvent", eventName, key, value);
}

void LogEvent(const std::string& eventName, const std::string& key, int64_t value) {
  Send("logEvent", eventName, key, value);
}

void LogEvent(const std::string& eventName, const std::string& key, float value) {
  Send("logEvent", eventName, key, value);
}

void LogEvent(const std::string& eventName, const TextMap& eventValues) {
  Send("logEvent", eventName, AndroidNative::ConvertDictToHashMap(eventValues));
}

void SetUserProperty(const std::string& key, const std::string& value) { Send("setUserProperty", key, value); }

void SetUserID(const std::string& id) { Send("setUserID", id); }

}  // namespace GameSDK::Firebase::FirebaseAnalyticsUtil
