#pragma once

#include <memory>

#include "engine/audio/audio.h"

namespace engine {

// What makes the sound. A voice that has ended, or Voice::None, may be passed anywhere and does nothing.
class AudioBackend {
 public:
  struct Playback {
    float gain = 1;
    bool loop = false;
    bool streamed = false;
  };

  virtual ~AudioBackend() = default;

  // Voice::None when the clip cannot be played.
  virtual Voice Start(const AudioClipPtr& clip, const Playback& playback) = 0;
  virtual void Adjust(Voice voice, float gain, bool paused) = 0;
  virtual void Stop(Voice voice) = 0;
  // Started and neither ended nor stopped; it may be paused.
  virtual bool IsActive(Voice voice) const = 0;
};

// Null, after a warning line, when there is no sound device.
std::unique_ptr<AudioBackend> OpenSdlAudio();

namespace Audio {
// Takes the place of the silent back end until shutdown. Call it before anything plays.
void SetBackend(std::unique_ptr<AudioBackend> backend);
}  // namespace Audio

}  // namespace engine
