/*
 * Pairs each function pointer in MixerLibrary with its symbol's name, such as OpenAudio with
 * Mix_OpenAudio, for a visitor to work on, and fetches the library's record.
 */
#include "engine/audio/mixer_library.h"

#include "engine/core/console.h"
#include "engine/core/shared_library.h"

namespace engine {

template <class Visit>
void ForEachFunction(MixerLibrary& mixer, Visit visit) {
#define LEXIVO_MIXER_VISIT(name) visit(mixer.name, "Mix_" #name);
  LEXIVO_MIXER_FUNCTIONS(LEXIVO_MIXER_VISIT)
#undef LEXIVO_MIXER_VISIT
}

void MixerLibrary::Unavailable(const std::string& why) {
  Console::Warning("No sound mixer, so the game runs silent: {}", why);
}

const MixerLibrary* Mixer() { return Library<MixerLibrary>(); }

}  // namespace engine
