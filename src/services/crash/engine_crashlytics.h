#pragma once

#include <array>
#include <exception>
#include <string>

#include "engine/core/event.h"
#include "services/crash/crashlytics_exception.h"

// Turns the console's error lines, and exceptions that nothing handles, into one event each.
namespace GameSDK::Crashlytics::EngineCrashlytics {

// Raised on the thread that failed, so subscribe at start-up, and without an owner. What fails while it is being
// raised does not raise it again.
engine::Event<const CrashlyticsException&>& onPostException();

// Installs the hooks, once, until shutdown.
void Register();

void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, engine::Severity type);
void OnUncaughtExceptionHandler(const std::exception_ptr& exception);

// The name and the message of a line of the form "Name: message"; "Exception" and the whole of any other line.
std::array<std::string, 2> GetMessageParts(const std::string& message);

}  // namespace GameSDK::Crashlytics::EngineCrashlytics
