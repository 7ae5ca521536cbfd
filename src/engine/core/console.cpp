/*
 * Turns messages and caught exceptions into lines, prints them to stderr and hands them to the
 * listeners. Disabling stops the printing and drops lines below Error, but failures still reach
 * the listeners.
 */
#include "engine/core/console.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/stack_trace.h"
#include "engine/core/static.h"
#include "engine/scene/component.h"

namespace engine::Console {
namespace {

struct State {
  std::atomic<bool> enabled = true;
  // Held while listeners run, so that each hears one line at a time.
  std::recursive_mutex mutex;
  std::vector<std::function<void(const ConsoleLine&)>> listeners;
};
Static<State> state;

void Publish(const ConsoleLine& line) {
  // Indexed by the number of the severity, so the order must match the enum.
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
  if (state->enabled) {
    const bool withTrace = line.severity == Severity::Exception;
    std::fprintf(stderr, "%s%s\n%s", kPrefixes[static_cast<int>(line.severity)], line.text.c_str(),
                 withTrace ? line.stackTrace.c_str() : "");
  }
  // What a listener writes is printed but not heard, so a failing listener cannot feed itself.
  thread_local bool publishing = false;
  if (publishing) return;
  publishing = true;
  const std::lock_guard lock(state->mutex);
  // A listener may call Listen on this thread, which would change the vector during the loop. The
  // copy means a new listener starts with a later line.
  const auto listeners = state->listeners;
  for (const auto& listener : listeners) Guarded([&] { listener(line); });
  publishing = false;
}

// Works only while an exception is being handled; otherwise the bare throw ends the program.
std::string DescribeCurrentException() {
  try {
    throw;
  } catch (const std::exception& exception) {
    const std::string type = TypeName(typeid(exception));
    // Cuts "std::runtime_error" to "runtime_error". Without a colon, npos + 1 wraps to 0 and the
    // whole name stays.
    return fmt::format("{}: {}", type.substr(type.rfind(':') + 1), exception.what());
  } catch (...) {
    return "unknown_exception: not a standard exception";
  }
}

}  // namespace

void SetEnabled(bool enabled) { state->enabled = enabled; }
bool IsEnabled() { return state->enabled; }

void Write(Severity severity, std::string_view text) {
  const bool isFailure = severity >= Severity::Error;
  if (isFailure || IsEnabled()) Publish({severity, std::string(text), isFailure ? StackTraceHere() : ""});
}

void Listen(std::function<void(const ConsoleLine&)> listener) {
  const std::lock_guard lock(state->mutex);
  state->listeners.push_back(std::move(listener));
}

void ReportCurrentException() { Publish({Severity::Exception, DescribeCurrentException(), StackTraceOfLastThrow()}); }

}  // namespace engine::Console
