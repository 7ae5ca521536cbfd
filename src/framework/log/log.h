#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/static.h"
#include "framework/text/text_form.h"

namespace BaseFramework {

namespace LogTag {

// `format` filled with the name of a tag source: a text or a simple value as it reads, typeid(T) or any other object
// as its type's name, null as "null".
template <class Source>
std::string GetLogTag(const Source& obj, std::string_view format) {
  if constexpr (std::is_null_pointer_v<Source>) {
    return StringExtension::Format(format, "null");
  } else if constexpr (std::is_same_v<Source, std::type_info>) {
    return StringExtension::Format(format, TypeExtension::ReadableName(obj));
  } else if constexpr (std::is_arithmetic_v<Source> || std::is_enum_v<Source> ||
                       std::is_convertible_v<const Source&, std::string_view>) {
    return StringExtension::Format(format, obj);
  } else if constexpr (requires { *obj; }) {
    return [&](const auto& pointer) { return pointer ? GetLogTag(*pointer, format) : GetLogTag(nullptr, format); }(obj);
  } else {
    return GetLogTag(typeid(obj), format);
  }
}

}  // namespace LogTag

// The leveled logger, for any thread: `Log::D(this, "loaded {0} of {1}", done, total)`. A line below the level costs
// only the level test, so pass values as arguments and leave the formatting to it. A null message repeats the tag.
namespace Log {

// The values are Android's log priorities. At Assert nothing is written.
enum class LogLevel { Verbose = 2, Debug, Info, Warn, Error, Assert };

inline constexpr std::string_view TAG_FORMAT = "[Lexivo-{0}]";

namespace state {
struct Switches {
  std::atomic<LogLevel> level = LogLevel::Verbose;
  std::atomic<bool> engineStack = false;
};
inline engine::Static<Switches> switches;
}  // namespace state

inline LogLevel logLevel() { return state::switches->level.load(std::memory_order_relaxed); }
inline void setLogLevel(LogLevel level) { state::switches->level = level; }
// True sends lines to the engine's console, false to the Android system log.
inline bool logEngineStack() { return state::switches->engineStack; }
inline void setLogEngineStack(bool toConsole) { state::switches->engineStack = toConsole; }

// Writes a finished line, whatever the level.
void Send(LogLevel level, const std::string& tag, const std::string& message);

template <class Source, class Message, class... Args>
void Write(LogLevel level, const Source& obj, const Message& msg, const Args&... args) {
  if (logLevel() > level) return;
  const std::string tag = LogTag::GetLogTag(obj, TAG_FORMAT) + ' ';
  Send(level, tag, std::is_null_pointer_v<Message> ? tag : StringExtension::Format(ToText(msg), args...));
}

void V(const auto& obj, const auto& msg, const auto&... args) { Write(LogLevel::Verbose, obj, msg, args...); }
void D(const auto& obj, const auto& msg, const auto&... args) { Write(LogLevel::Debug, obj, msg, args...); }
void I(const auto& obj, const auto& msg, const auto&... args) { Write(LogLevel::Info, obj, msg, args...); }
void W(const auto& obj, const auto& msg, const auto&... args) { Write(LogLevel::Warn, obj, msg, args...); }
void E(const auto& obj, const auto& msg, const auto&... args) { Write(LogLevel::Error, obj, msg, args...); }

}  // namespace Log

// The Android system log.
namespace Log2Android {

inline constexpr std::string_view ANDROID_LOG_CLASS = "android.util.Log";

void V(std::string_view tag, std::string_view message);
void D(std::string_view tag, std::string_view message);
void I(std::string_view tag, std::string_view message);
void W(std::string_view tag, std::string_view message);
void E(std::string_view tag, std::string_view message);

}  // namespace Log2Android

// There is no iOS sink.
namespace Log2iOS {}

}  // namespace BaseFramework
