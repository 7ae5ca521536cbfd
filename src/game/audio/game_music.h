#pragma once

#include <map>
#include <string>

#include "engine/audio/audio.h"
#include "framework/prelude.h"

namespace Lexivo {

// Plays background music by name. While muted it plays on in silence.
class GameMusic : public Component {
 public:
  bool mute() const { return audioSource->mute(); }
  void setMute(bool mute) { audioSource->setMute(mute); }

  void Play(const std::string& clipName, float volumeScale);
  void PlayHome();
  void PlayGame();
  void Pause(bool pause);
  void Stop() { audioSource->Stop(); }
  bool isPause() const { return isPause_; }

  Ref<AudioSource> audioSource;

 private:
  Routine Restart(AudioClipPtr clip, float volume);

  std::map<std::string, AudioClipPtr> musics_;
  bool isPause_ = false;
};

}  // namespace Lexivo
