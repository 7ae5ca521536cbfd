/*
 * Captures call stacks and turns them into readable text. RecordThrow stands in for the C++
 * runtime's own throw function: it dumps the raw frame addresses into a buffer of the throwing
 * thread, then passes the exception on. Names and lines are looked up only when a trace is asked
 * for, which keeps a throw that nobody reports cheap. A later throw on the same thread overwrites
 * the buffer, so read it before anything else can throw.
 */
#include "engine/core/stack_trace.h"

#define BOOST_STACKTRACE_USE_BACKTRACE

#include <dlfcn.h>
#include <fmt/core.h>

#include <array>
#include <boost/stacktrace.hpp>
#include <mutex>

namespace engine {
namespace {

constexpr std::size_t kMaxFrames = 32;
// The extra element holds the null that ends a dump. Before a thread's first throw all is null,
// which reads back as an empty trace.
thread_local std::array<void*, kMaxFrames + 1> lastThrow{};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string Describe(const boost::stacktrace::frame& frame) {
  std::string name = frame.name();
  // This must come before the cut at the first parenthesis, which would otherwise end the name
  // here.
  ReplaceAll(name, "(anonymous namespace)::", "");
  ReplaceAll(name, "::", ".");
  // `min` turns "not found" into the full length, since erasing from beyond the end throws.
  name.erase(std::min(name.find_first_of("(<"), name.size()));
  // Drops a leading return type: "void engine.Foo.Bar" becomes "engine.Foo.Bar". With no space,
  // `rfind` gives npos, which wraps to 0 and erases nothing.
  name.erase(0, name.rfind(' ') + 1);
  if (name.empty()) return {};
  if (name.find('.') == std::string::npos) name.insert(0, "Global.");
  const std::string file = frame.source_file();
  if (file.empty()) return name + " ()\n";
  return fmt::format("{} () (at {}:{})\n", name, file, frame.source_line());
}

std::string Describe(const boost::stacktrace::stacktrace& trace) {
  static std::mutex symbolTable;
  const std::lock_guard lock(symbolTable);
  std::string text;
  for (const auto& frame : trace) text += Describe(frame);
  return text;
}

}  // namespace

std::string StackTraceHere() { return Describe(boost::stacktrace::stacktrace(2, kMaxFrames)); }

std::string StackTraceOfLastThrow() {
  return Describe(boost::stacktrace::stacktrace::from_dump(lastThrow.data(), sizeof lastThrow));
}

// The stack is gone by the time an exception is caught, so every throw passes through here on its way to the runtime.
[[noreturn]] void RecordThrow(void* exception, void* type, void (*destroy)(void*)) asm("__cxa_throw");
void RecordThrow(void* exception, void* type, void (*destroy)(void*)) {
  boost::stacktrace::safe_dump_to(1, lastThrow.data(), sizeof lastThrow);
  // RTLD_NEXT searches the libraries after this one; an ordinary lookup could find this very
  // function and recurse without end.
  static const auto runtimeThrow = reinterpret_cast<decltype(&RecordThrow)>(dlsym(RTLD_NEXT, "__cxa_throw"));
  runtimeThrow(exception, type, destroy);
  __builtin_unreachable();
}

}  // namespace engine
