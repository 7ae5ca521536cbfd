#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/static.h"

namespace engine {

namespace detail {
// Opens `file` for the rest of the process: its libraries may keep threads and handlers until it ends. Null, with the
// reason in `error`, when it cannot.
void* OpenForGood(const char* file, std::string& error);
void* Symbol(void* library, const char* name);
}  // namespace detail

// A library that is opened when a feature first needs it, not at start-up. `Functions` holds a pointer for each of
// its functions, and `ForEachFunction(Functions&, visit)` calls `visit(pointer, name)` for each. None, with the reason
// in `error`, when the file is missing or lacks a function.
template <class Functions>
std::optional<Functions> OpenLibrary(const char* file, std::string& error) {
  void* library = detail::OpenForGood(file, error);
  if (!library) return std::nullopt;
  Functions functions;
  bool whole = true;
  ForEachFunction(functions, [&](auto& pointer, const char* name) {
    pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(detail::Symbol(library, name));
    whole = whole && pointer;
  });
  if (!whole) error = std::string(file) + " is too old";
  return whole ? std::optional(functions) : std::nullopt;
}

// The same, opened on the first call in a launch. `Functions::kFile` names the file, and `Functions::Unavailable(why)`
// says what goes without it.
template <class Functions>
const Functions* Library() {
  struct Opened {
    std::optional<Functions> functions = [] {
      std::string error;
      auto functions = OpenLibrary<Functions>(Functions::kFile, error);
      if (!functions) Functions::Unavailable(error);
      return functions;
    }();
  };
  static Static<Opened> opened;
  const auto& functions = opened->functions;
  return functions ? &*functions : nullptr;
}

}  // namespace engine
