#include "services/crash/engine_crashlytics.h"

#include <utility>

#include "engine/core/static.h"
#include "framework/text/parsing.h"

namespace GameSDK::Crashlytics::EngineCrashlytics {
namespace {

using namespace engine;
using BaseFramework::Trim;

Static<Event<const CrashlyticsException&>> postException;

void OnTerminate();

struct Hooks {
  Hooks() {
    Console::Listen([](const ConsoleLine& line) { OnLogMessageReceived(line.text, line.stackTrace, line.severity); });
  }
  ~Hooks() { std::set_terminate(earlierTerminate); }

  std::terminate_handler earlierTerminate = std::set_terminate(&OnTerminate);
};

Static<Hooks> hooks;

void OnTerminate() {
  OnUncaughtExceptionHandler(std::current_exception());
  hooks->earlierTerminate();
}

void Post(const CrashlyticsException& exception) {
  thread_local bool posting = false;
  if (std::exchange(posting, true)) return;
  onPostException()(exception);
  posting = false;
}

}  // namespace

Event<const CrashlyticsException&>& onPostException() { return *postException; }

void Register() { *hooks; }

void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, Severity type) {
  if (type != Severity::Error && type != Severity::Exception) return;
  const auto [name, message] = GetMessageParts(condition);
  Post(CrashlyticsException(name, message, stackTrace));
}

void OnUncaughtExceptionHandler(const std::exception_ptr& exception) {
  if (exception) Post(CrashlyticsException::FromException(exception));
}

std::array<std::string, 2> GetMessageParts(const std::string& message) {
  if (const size_t colon = message.find(':'); colon != std::string::npos) {
    const std::string name(Trim(message.substr(0, colon)));
    if (name.find(' ') == std::string::npos) return {name, std::string(Trim(message.substr(colon + 1)))};
  }
  return {"Exception", message};
}

}  // namespace GameSDK::Crashlytics::EngineCrashlytics
