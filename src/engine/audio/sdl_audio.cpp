/*
 * Plays clips through SDL_mixer: streamed ones as its single piece of music, the others decoded
 * whole on one of 32 channels. OpenSdlAudio starts SDL's audio and opens the mixer, then leaves
 * closing both to the SdlAudio that it returns. Each playing gets a new Voice number, which is
 * looked up in stream_ and channels_ on every later call. Once another playing has taken its
 * place, an old number matches nothing, and calls with it have no effect.
 */
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/audio/audio_backend.h"
#include "engine/audio/mixer_library.h"
#include "engine/storage/bundle.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;  // 23 ms.
constexpr int kChannelCount = 32;
constexpr int kForever = -1;
// A loop begins with the ring of its own ending, which would click if it started at full level.
constexpr int kStreamFadeInMs = 250;

// A gain of 0.5 gives 64 of the mixer's 128. The clamp also keeps negative values out, which the
// mixer takes as a question about the volume rather than a new setting.
int MixerVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME)); }

AssetStream* StreamOf(SDL_RWops* reader) { return static_cast<AssetStream*>(reader->hidden.unknown.data1); }

// The mixer reads a stream from its own thread, but never from two at once.
SDL_RWops* ReaderOf(std::unique_ptr<AssetStream> stream) {
  SDL_RWops* reader = SDL_AllocRW();
  if (!reader) return nullptr;
  reader->type = SDL_RWOPS_UNKNOWN;
  // The reader owns the stream from here on, and its close function deletes both. If the
  // allocation above fails, the unique_ptr still frees the stream.
  reader->hidden.unknown.data1 = stream.release();
  reader->size = [](SDL_RWops* ops) -> Sint64 { return StreamOf(ops)->size(); };
  reader->seek = [](SDL_RWops* ops, Sint64 offset, int whence) -> Sint64 {
    return StreamOf(ops)->Seek(offset, whence);
  };
  reader->read = [](SDL_RWops* ops, void* bytes, std::size_t size, std::size_t count) -> std::size_t {
    // SDL counts whole items: 10 bytes read with an item size of 4 make 2. A size of 0 must not
    // reach the division.
    return size == 0 ? 0 : StreamOf(ops)->Read(bytes, size * count) / size;
  };
  reader->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t { return 0; };
  reader->close = [](SDL_RWops* ops) {
    delete StreamOf(ops);
    SDL_FreeRW(ops);
    return 0;
  };
  return reader;
}

SDL_RWops* Reader(const AudioClip& clip) {
  if (clip.open) {
    if (auto stream = clip.open()) return ReaderOf(std::move(stream));
  }
  // SDL reads these bytes in place, so the clip must outlive the reader. With no bytes, as when a
  // stream fails to open, SDL gives null, and loading the clip then fails.
  return SDL_RWFromConstMem(clip.ogg.data(), static_cast<int>(clip.ogg.size()));
}

void ReportUnplayable(const AudioClip& clip) {
  Console::Error("The clip {} cannot be played: {}", clip.name, Mix_GetError());
}

class SdlAudio final : public AudioBackend {
 public:
  explicit SdlAudio(const MixerLibrary& mixer) : mix_(mixer) { mix_.AllocateChannels(kChannelCount); }

  ~SdlAudio() override {
    // The music and the chunks are freed while the mixer is still open, and SDL's audio, on which
    // the mixer runs, ends last.
    StopStream();
    for (const auto& [clip, chunk] : decoded_) mix_.FreeChunk(chunk);
    mix_.CloseAudio();
    mix_.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Start(const AudioClipPtr& clip, const Playback& playback) override {
    return playback.streamed ? StartStream(clip, playback) : StartOnChannel(clip, playback);
  }

  void Adjust(Voice voice, float gain, bool paused) override {
    if (IsStream(voice)) {
      mix_.VolumeMusic(MixerVolume(gain));
      paused ? mix_.PauseMusic() : mix_.ResumeMusic();
    } else if (const auto channel = ChannelOf(voice)) {
      mix_.Volume(*channel, MixerVolume(gain));
      paused ? mix_.Pause(*channel) : mix_.Resume(*channel);
    }
  }

  void Stop(Voice voice) override {
    if (IsStream(voice)) {
      StopStream();
    } else if (const auto channel = ChannelOf(voice)) {
      mix_.HaltChannel(*channel);
    }
  }

  bool IsActive(Voice voice) const override {
    if (IsStream(voice)) return mix_.PlayingMusic() != 0;
    const auto channel = ChannelOf(voice);
    return channel && mix_.Playing(*channel) != 0;
  }

 private:
  struct Stream {
    Voice voice = Voice::None;
    AudioClipPtr clip;  // The mixer reads its bytes, or its file, while it plays.
    Mix_Music* music = nullptr;
  };

  Voice NewVoice() { return static_cast<Voice>(++started_); }
  bool IsStream(Voice voice) const { return voice != Voice::None && voice == stream_.voice; }

  std::optional<int> ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(channels_, voice);
    // Channels that have not been used hold None too, so without this test None would name the
    // first of them.
    if (voice == Voice::None || found == channels_.end()) return std::nullopt;
    return static_cast<int>(found - channels_.begin());
  }

  Mix_Chunk* Decoded(const AudioClipPtr& clip) {
    // The key is the shared pointer: it keeps the clip alive as long as its chunk, and a file
    // loaded as two clips is decoded twice.
    const auto [entry, isNew] = decoded_.try_emplace(clip);
    if (isNew) {
      // Closed here, because the mixer forgets to when it does not recognise the data.
      SDL_RWops* reader = Reader(*clip);
      entry->second = mix_.LoadWAV_RW(reader, SDL_FALSE);
      if (reader) SDL_RWclose(reader);
      if (!entry->second) ReportUnplayable(*clip);
    }
    return entry->second;
  }

  Voice StartOnChannel(const AudioClipPtr& clip, const Playback& playback) {
    Mix_Chunk* chunk = Decoded(clip);
    // Asks for a free channel among all of them. When all 32 are busy the answer is -1, and the
    // new sound is dropped rather than cutting another off.
    const int channel = mix_.GroupAvailable(-1);
    if (!chunk || channel < 0) return Voice::None;
    // Set before playing, because a channel keeps the volume of the sound that it played last.
    mix_.Volume(channel, MixerVolume(playback.gain));
    mix_.PlayChannel(channel, chunk, playback.loop ? kForever : 0);
    // Replaces the voice that had this channel before, so that its owner can no longer stop or
    // adjust the new sound.
    return channels_[channel] = NewVoice();
  }

  Voice StartStream(const AudioClipPtr& clip, const Playback& playback) {
    StopStream();
    // SDL_TRUE hands the reader to the mixer, which closes it along with the music.
    Mix_Music* music = mix_.LoadMUSType_RW(Reader(*clip), MUS_OGG, SDL_TRUE);
    if (!music) {
      ReportUnplayable(*clip);
      return Voice::None;
    }
    stream_ = {NewVoice(), clip, music};
    mix_.VolumeMusic(MixerVolume(playback.gain));
    mix_.FadeInMusic(music, playback.loop ? kForever : 0, kStreamFadeInMs);
    return stream_.voice;
  }

  void StopStream() {
    // The music is freed before the reset lets go of the clip, whose bytes it may still be
    // reading.
    if (stream_.music) mix_.FreeMusic(stream_.music);
    stream_ = {};
  }

  // A copy: the library stays open, but its record may end before the backend in a shutdown.
  const MixerLibrary mix_;
  std::map<AudioClipPtr, Mix_Chunk*> decoded_;  // Null for a clip that failed, so that it is reported once.
  std::array<Voice, kChannelCount> channels_{};
  Stream stream_;
  int started_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlAudio() {
  const MixerLibrary* mixer = Mixer();
  if (!mixer) return nullptr;
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started && mixer->OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) == 0) {
    return std::make_unique<SdlAudio>(*mixer);
  }
  Console::Warning("No sound device, so the game runs silent: {}", SDL_GetError());
  // SDL counts the starts of a subsystem, so only one that succeeded is undone, and only after the
  // error text has been read.
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace engine
