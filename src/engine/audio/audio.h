#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class AssetStream;
class Bundle;

// A sound, as an Ogg Vorbis file. A clip played on a channel is decoded when first played, and stays so until shutdown;
// a streamed one is decoded as it plays.
struct AudioClip {
  // Holds the file's bytes. Null when the bundle has no such asset. The clip outlives the bundle.
  static std::shared_ptr<const AudioClip> Load(const Bundle& bundle, const std::string& name);
  // For music: reads the file from the bundle as it plays, where the bundle keeps it uncompressed, and else holds its
  // bytes as Load does.
  static std::shared_ptr<const AudioClip> Stream(const std::shared_ptr<const Bundle>& bundle, const std::string& name);

  std::string name;
  std::string ogg;
  // Opens the file anew for each playing, when it is not in `ogg`.
  std::function<std::unique_ptr<AssetStream>()> open;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Names one playing of a clip.
enum class Voice { None };

// Plays clips. It falls silent while the application is paused, and stops when it is deactivated.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource&) = delete;

  // Starts `clip` from its beginning, in place of the last Play, and ends a pause.
  void Play();
  // Plays a clip once, over whatever else is playing, without assigning it.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
  // These act on the one-shots too.
  void Stop();
  void Pause();
  void Resume();
  // Whether the last Play is still going and not paused. Without a device only loops last.
  bool isPlaying() const;

  // From 0 to 1.
  float volume() const { return volume_; }
  void setVolume(float volume);
  // A muted source plays on, silently.
  bool mute() const { return mute_; }
  void setMute(bool mute);

  void WhenPaused(bool paused) override;
  void WhenDeactivated() override { Stop(); }

  // These three are read by Play.
  AudioClipPtr clip;
  bool loop = false;
  // For music: decodes the clip bit by bit as it plays. There is one stream; starting another ends it.
  bool streamed = false;

 private:
  struct OneShot {
    Voice voice;
    float volumeScale;
  };

  float Gain() const { return mute_ ? 0 : volume_; }
  void AdjustVoices();

  Voice voice_ = Voice::None;
  std::vector<OneShot> oneShots_;
  float volume_ = 1;
  bool mute_ = false;
  bool paused_ = false;
  bool inBackground_ = false;
};

namespace Audio {

// Opens the sound device until shutdown. Without this call, or without a device, everything runs the same in silence.
void OpenDevice();
// Raised for every clip that starts, muted or not.
Event<const AudioClip&>& OnClipStarted();

}  // namespace Audio
}  // namespace engine
