#pragma once

#include <map>
#include <string>

#include "engine/audio/audio.h"
#include "framework/prelude.h"

namespace Lexivo {

// Plays sound effects by name.
class GameSound : public Component {
 public:
  bool mute() const { return mute_; }
  void setMute(bool mute);

  void Play(const std::string& clipName, float volumeScale = 1, bool loop = false, float delay = 0);
  void PlayButton() { Play("button"); }
  // For the index-th letter of a selection and the index-th word of a combo, from 1.
  void PlayConnect(int index);
  void PlayCombo(int index);
  // Stops a player only if that clip is assigned to it, which a one-shot never is.
  void Stop(const std::string& clipName, bool isLoopClip);

  Ref<AudioSource> audioSource;
  Ref<AudioSource> loopAudioSource;

 private:
  std::map<std::string, AudioClipPtr> sounds_;
  bool mute_ = false;
};

}  // namespace Lexivo
