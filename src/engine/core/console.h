#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class Severity { Info, Warning, Error, Exception };

struct ConsoleLine {
  Severity severity;
  // For an exception: "Type: what".
  std::string text;
  // For errors and exceptions, one frame a line: "Class.Method (arguments) (at file:line)".
  std::string stackTrace;
};

// The console log. Any thread may write; listeners run on the writing thread.
namespace Console {

// While off nothing is printed, and only errors and exceptions reach the listeners.
void SetEnabled(bool enabled);
bool IsEnabled();
void Write(Severity severity, std::string_view text);
// Listens until shutdown.
void Listen(std::function<void(const ConsoleLine&)> listener);
// Writes the exception being handled as an exception line. Call only inside a catch block.
void ReportCurrentException();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Console

// Runs a callback. An exception that leaves it becomes an exception line, and the caller goes on.
template <class F>
void Guarded(F&& callback) {
  try {
    callback();
  } catch (...) {
    Console::ReportCurrentException();
  }
}

}  // namespace engine
