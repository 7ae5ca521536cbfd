#include "engine/net/curl_library.h"

#include <dlfcn.h>

#include <optional>

#include "engine/core/console.h"
#include "engine/core/static.h"

namespace engine::Http {
namespace {

constexpr char kLibrary[] = "libcurl.so.4";

std::optional<CurlLibrary> Open() {
  // Never closed: the library keeps threads and handlers of its own until the process ends.
  void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    Console::Error("The network is out of use: {}", dlerror());
    return std::nullopt;
  }
  CurlLibrary curl;
  bool whole = true;
#define LEXIVO_CURL_FIND(name)                                                     \
  curl.name = reinterpret_cast<decltype(curl.name)>(dlsym(handle, "curl_" #name)); \
  whole = whole && curl.name;
  LEXIVO_CURL_FUNCTIONS(LEXIVO_CURL_FIND)
#undef LEXIVO_CURL_FIND
  if (!whole) Console::Error("The network is out of use: {} is too old", kLibrary);
  return whole ? std::optional(curl) : std::nullopt;
}

struct Loaded {
  std::optional<CurlLibrary> library = Open();
};

Static<Loaded> loaded;

}  // namespace

const CurlLibrary* Curl() {
  const auto& library = loaded->library;
  return library ? &*library : nullptr;
}

}  // namespace engine::Http
