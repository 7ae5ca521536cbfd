#include "engine/audio/mixer_library.h"

#include <dlfcn.h>

#include <optional>

#include "engine/core/console.h"
#include "engine/core/static.h"

namespace engine {
namespace {

constexpr char kLibrary[] = "libSDL2_mixer-2.0.so.0";

std::optional<MixerLibrary> Open() {
  // Never closed: its decoders may keep state of their own until the process ends.
  void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    Console::Warning("No sound mixer, so the game runs silent: {}", dlerror());
    return std::nullopt;
  }
  MixerLibrary mixer;
  bool whole = true;
#define LEXIVO_MIXER_FIND(name)                                                     \
  mixer.name = reinterpret_cast<decltype(mixer.name)>(dlsym(handle, "Mix_" #name)); \
  whole = whole && mixer.name;
  LEXIVO_MIXER_FUNCTIONS(LEXIVO_MIXER_FIND)
#undef LEXIVO_MIXER_FIND
  if (!whole) Console::Warning("No sound mixer, so the game runs silent: {} is too old", kLibrary);
  return whole ? std::optional(mixer) : std::nullopt;
}

struct Loaded {
  std::optional<MixerLibrary> library = Open();
};

Static<Loaded> loaded;

}  // namespace

const MixerLibrary* Mixer() {
  const auto& library = loaded->library;
  return library ? &*library : nullptr;
}

}  // namespace engine
