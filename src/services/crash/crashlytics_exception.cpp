/*
 * Turns a C++ exception into one that carries a name and a stack trace, and from there into a Java
 * exception. FromException gathers the texts, the constructor parses the trace once, and
 * ConvertToJavaException rebuilds the parsed frames as Java stack elements.
 */
#include "services/crash/crashlytics_exception.h"

#include "engine/bridge/bridge.h"
#include "engine/core/stack_trace.h"
#include "engine/scene/component.h"
#include "framework/text/parsing.h"

namespace GameSDK::Crashlytics {

namespace Bridge = engine::Bridge;

// Parses the member, since `stackTrace` has been moved from; `customStackTrace_` must therefore
// stay declared before `parsedStackTrace_`.
CrashlyticsException::CrashlyticsException(std::string name, const std::string& message, std::string stackTrace)
    : std::runtime_error(message),
      name_(std::move(name)),
      customStackTrace_(std::move(stackTrace)),
      parsedStackTrace_(StackTraceParser::ParseStackTraceString(customStackTrace_)) {}

CrashlyticsException CrashlyticsException::FromException(const std::exception_ptr& exception) {
  // Taken first, because the rethrow below is itself a throw. `exception` must not be null.
  std::string stackTrace = engine::StackTraceOfLastThrow();
  try {
    std::rethrow_exception(exception);
  } catch (const CrashlyticsException& ready) {
    // Already carries its own trace. This handler has to come before the one for std::exception,
    // its base.
    return ready;
  } catch (const std::exception& standard) {
    return {engine::TypeName(typeid(standard)), standard.what(), std::move(stackTrace)};
  } catch (...) {
    return {"Exception", "not a standard exception", std::move(stackTrace)};
  }
}

std::vector<CrashlyticsException::Frame> CrashlyticsException::GetFrameArray() const {
  std::vector<Frame> frames;
  for (const auto& frame : parsedStackTrace_) {
    using StackTraceParser::ValueOf;
    // A line that does not parse as a number becomes 0.
    const int line = BaseFramework::TryParse<int>(ValueOf(frame, "line")).value_or(0);
    frames.push_back({std::string(ValueOf(frame, "class")), std::string(ValueOf(frame, "method")),
                      std::string(ValueOf(frame, "file")), line});
  }
  return frames;
}

Bridge::Value CrashlyticsException::ConvertToJavaException() const {
  constexpr std::string_view kElement = "java.lang.StackTraceElement";
  Bridge::Value exception = Bridge::New("java.lang.Exception", what());
  Bridge::List elements;
  for (const Frame& frame : GetFrameArray()) {
    elements.push_back(Bridge::New(kElement, frame.library, frame.symbol, frame.fileName, frame.lineNumber));
  }
  // Without frames the Java exception keeps the trace it recorded when it was created.
  if (!elements.empty()) exception.Call("setStackTrace", Bridge::NewArray(kElement, elements));
  return exception;
}

}  // namespace GameSDK::Crashlytics
