#include "framework/log/log.h"

#include "engine/bridge/bridge.h"
#include "engine/core/console.h"

namespace BaseFramework {

using engine::Bridge::CallStatic;

void Log2Android::V(std::string_view tag, std::string_view message) {
  CallStatic(ANDROID_LOG_CLASS, "v", tag, message);
}
void Log2Android::D(std::string_view tag, std::string_view message) {
  CallStatic(ANDROID_LOG_CLASS, "d", tag, message);
}
void Log2Android::I(std::string_view tag, std::string_view message) {
  CallStatic(ANDROID_LOG_CLASS, "i", tag, message);
}
void Log2Android::W(std::string_view tag, std::string_view message) {
  CallStatic(ANDROID_LOG_CLASS, "w", tag, message);
}
void Log2Android::E(std::string_view tag, std::string_view message) {
  CallStatic(ANDROID_LOG_CLASS, "e", tag, message);
}

void Log::Send(LogLevel level, const std::string& tag, const std::string& message) {
  using engine::Severity;
  struct Sink {
    void (*android)(std::string_view, std::string_view);
    Severity console;
  };
  static constexpr Sink kSinks[] = {{Log2Android::V, Severity::Info},
                                    {Log2Android::D, Severity::Info},
                                    {Log2Android::I, Severity::Info},
                                    {Log2Android::W, Severity::Warning},
                                    {Log2Android::E, Severity::Error}};
  if (level >= LogLevel::Assert) return;
  const Sink& sink = kSinks[static_cast<int>(level) - static_cast<int>(LogLevel::Verbose)];
  if (logEngineStack()) {
    engine::Console::Write(sink.console, tag + ' ' + message);
  } else {
    sink.android(tag, message);
  }
}

}  // namespace BaseFramework
