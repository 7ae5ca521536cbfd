#pragma once

#include <string>

namespace engine {

// Both give one frame a line, innermost first: "Class.Method (arguments) (at file:line)".
std::string StackTraceHere();
// Where this thread last threw an exception.
std::string StackTraceOfLastThrow();

}  // namespace engine
