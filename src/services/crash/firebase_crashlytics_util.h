#pragma once

#include <string>

#include "services/crash/crashlytics_exception.h"

// The crash-reporting service.
namespace GameSDK::Firebase::FirebaseCrashlyticsUtil {

// From now on every error line and every unhandled exception is reported. Takes effect once.
void Init();

void RecordException(const Crashlytics::CrashlyticsException& exception);

// These three go with later reports. The value is a text, a bool or a number.
void SetValue(const std::string& key, const engine::Bridge::Value& value);
void SetUserID(const std::string& id);
void Log(const std::string& text);

// For trying the service out.
void TestNativeCrash();
[[noreturn]] void TestCrash();

}  // namespace GameSDK::Firebase::FirebaseCrashlyticsUtil
