#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/bridge/value.h"
#include "services/crash/stack_trace_parser.h"

namespace GameSDK::Crashlytics {

// One failure, as it is reported. what() is its message.
class CrashlyticsException : public std::runtime_error {
 public:
  struct Frame {
    std::string library;
    std::string symbol;
    std::string fileName;
    int lineNumber = 0;
  };

  CrashlyticsException(std::string name, const std::string& message, std::string stackTrace);

  // The stack trace is that of this thread's latest throw.
  static CrashlyticsException FromException(const std::exception_ptr& exception);

  // The failure's type name.
  const std::string& Name() const { return name_; }
  const std::string& CustomStackTrace() const { return customStackTrace_; }
  const std::vector<StackTraceParser::ParsedFrame>& ParsedStackTrace() const { return parsedStackTrace_; }

  std::vector<Frame> GetFrameArray() const;
  // A java.lang.Exception with the message and the frames.
  engine::Bridge::Value ConvertToJavaException() const;

 private:
  std::string name_;
  std::string customStackTrace_;
  std::vector<StackTraceParser::ParsedFrame> parsedStackTrace_;
};

}  // namespace GameSDK::Crashlytics
