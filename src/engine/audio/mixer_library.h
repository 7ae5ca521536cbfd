#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine {

// The mixer, with the thirty libraries of codecs and synthesizers beneath it, is opened when the sound device is,
// after the first frame: loading them all held that frame up.
struct MixerLibrary {
  static constexpr char kFile[] = "libSDL2_mixer-2.0.so.0";
  static void Unavailable(const std::string& why);

// clang-format off
#define LEXIVO_MIXER_FUNCTIONS(X) \
  X(OpenAudio) X(CloseAudio) X(Quit) X(AllocateChannels) X(GroupAvailable) \
  X(LoadWAV_RW) X(FreeChunk) X(PlayChannel) X(HaltChannel) X(Playing) X(Volume) X(Pause) X(Resume) \
  X(LoadMUSType_RW) X(FreeMusic) X(FadeInMusic) X(PlayingMusic) X(VolumeMusic) X(PauseMusic) X(ResumeMusic)
// clang-format on
// The argument names a member, which parentheses would break.
#define LEXIVO_MIXER_MEMBER(name) decltype(&::Mix_##name) name = nullptr;  // NOLINT(bugprone-macro-parentheses)
  LEXIVO_MIXER_FUNCTIONS(LEXIVO_MIXER_MEMBER)
#undef LEXIVO_MIXER_MEMBER
};

// Null when the library is not installed or lacks a function.
const MixerLibrary* Mixer();

}  // namespace engine
