/*
 * Plays effects by name through two sources, one for one-shots and one for loops. Clips are looked
 * up on first use and kept in a map.
 */
#include "game/audio/game_sound.h"

#include <algorithm>

#include "game/loading/game_asset.h"
#include "game/manager/game_manager.h"

namespace Lexivo {
namespace {

constexpr int kConnectClips = 8;
constexpr int kComboClips = 5;

}  // namespace

void GameSound::setMute(bool mute) {
  mute_ = mute;
  audioSource->setMute(mute);
}

void GameSound::Play(const std::string& clipName, float volumeScale, bool loop, float delay) {
  // Tested when the sound is asked for, not when its delay ends; one already waiting is left to
  // the source's own mute.
  if (mute_) return;
  AudioClipPtr& clip = sounds_[clipName];
  if (!clip) clip = GameManager::gameAsset->GetSound(clipName);
  if (!clip) return Console::Error("GameSound [{}] missed!", clipName);
  After(delay, [this, clip, volumeScale, loop] {
    if (!loop) return audioSource->PlayOneShot(clip, volumeScale);
    loopAudioSource->clip = clip;
    loopAudioSource->Play();
  });
}

// Longer selections repeat the last clip: index 11 gives "connect_8".
void GameSound::PlayConnect(int index) { Play(fmt::format("connect_{}", std::min(index, kConnectClips))); }

void GameSound::PlayCombo(int index) {
  Play(fmt::format("combo_{}", std::min(index, kComboClips)), index == 2 ? 0.7f : 1);
}

void GameSound::Stop(const std::string& clipName, bool isLoopClip) {
  AudioSource& player = isLoopClip ? *loopAudioSource : *audioSource;
  if (player.clip && player.clip->name == clipName) player.Stop();
}

}  // namespace Lexivo
