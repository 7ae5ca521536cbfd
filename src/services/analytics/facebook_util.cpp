/*
 * Sends app events through one Java method, `logEvent`, whose arguments vary with the overload:
 * the name, then the value, then the parameters as a Java map, the last two only where the
 * overload has them.
 */
#include "services/analytics/facebook_util.h"

#include "engine/bridge/bridge.h"
#include "framework/platform/android_native.h"

namespace BaseFramework::ThirdPlugin::Facebook::FacebookUtil {
namespace {

using namespace engine::Bridge;

// The current activity always goes first, and it is asked for anew on each event.
template <class... Arguments>
void Send(const Arguments&... arguments) {
  CallStatic("com.veltaplug.util.facebook.Util", "logEvent", AndroidNative::currentActivity(), arguments...);
}

}  // namespace

void LogEvent(const std::string& eventName) { Send(eventName); }

void LogEvent(const std::string& eventName, double value) { Send(eventName, value); }

void LogEvent(const std::string& eventName, const TextMap& parameters) {
  Send(eventName, AndroidNative::ConvertDictToHashMap(parameters));
}

void LogEvent(const std::string& eventName, double value, const TextMap& parameters) {
  Send(eventName, value, AndroidNative::ConvertDictToHashMap(parameters));
}

}  // namespace BaseFramework::ThirdPlugin::Facebook::FacebookUtil
