#include "services/crash/firebase_crashlytics_util.h"

#include "engine/bridge/bridge.h"
#include "engine/core/static.h"
#include "services/crash/engine_crashlytics.h"

namespace GameSDK::Firebase::FirebaseCrashlyticsUtil {
namespace {

using engine::Bridge::CallStatic;

constexpr std::string_view kUtilClass = "com.veltaplug.util.firebase.CrashlyticsUtil";

engine::Static<bool> initFinished;

}  // namespace

void Init() {
  if (std::exchange(*initFinished, true)) return;
  Crashlytics::EngineCrashlytics::onPostException().Subscribe(&RecordException);
  Crashlytics::EngineCrashlytics::Register();
}

void RecordException(const Crashlytics::CrashlyticsException& exception) {
  CallStatic(kUtilClass, "recordException", exception.ConvertToJavaException());
}

void SetValue(const std::string& key, const engine::Bridge::Value& value) {
  CallStatic(kUtilClass, "setCustomKey", key, value);
}

void SetUserID(const std::string& id) { CallStatic(kUtilClass, "setUserId", id); }

void Log(const std::string& text) { CallStatic(kUtilClass, "log", text); }

void TestNativeCrash() { CallStatic(kUtilClass, "testNativeCrash"); }

void TestCrash() { throw std::runtime_error("This is a test crash"); }

}  // namespace GameSDK::Firebase::FirebaseCrashlyticsUtil
