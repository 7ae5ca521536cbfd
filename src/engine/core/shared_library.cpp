/*
 * Wraps the dynamic loader; the handle is never closed here, so symbols taken from it stay valid.
 */
#include "engine/core/shared_library.h"

#include <dlfcn.h>

namespace engine::detail {

void* OpenForGood(const char* file, std::string& error) {
  // RTLD_NOW makes an unresolved function fail here, where it can be reported, not at its first
  // call.
  void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!library) error = dlerror();
  return library;
}

void* Symbol(void* library, const char* name) { return dlsym(library, name); }

}  // namespace engine::detail
