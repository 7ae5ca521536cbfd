/*
 * Finds a music clip by name, keeps it in a map for later calls, and hands it to a routine that
 * swaps it into the one audio source over two frames.
 */
#include "game/audio/game_music.h"

#include "game/loading/game_asset.h"
#include "game/manager/game_manager.h"

namespace Lexivo {
namespace {
constexpr float kVolume = 0.8f;
}

void GameMusic::Play(const std::string& clipName, float volumeScale) {
  AudioClipPtr& clip = musics_[clipName];
  // A failed lookup leaves an empty entry, so the next call for that name asks again.
  if (!clip) clip = GameManager::gameAsset->GetMusic(clipName);
  if (!clip) return Console::Error("GameMusic [{}] missed!", clipName);
  Start(Restart(clip, volumeScale));
}

void GameMusic::PlayHome() { Play("music_home", kVolume); }
void GameMusic::PlayGame() { Play("music_game1", kVolume); }

void GameMusic::Pause(bool pause) {
  isPause_ = pause;
  pause ? audioSource->Pause() : audioSource->Resume();
}

Routine GameMusic::Restart(AudioClipPtr clip, float volume) {
  co_await NextFrame();
  audioSource->Stop();
  co_await NextFrame();
  audioSource->clip = std::move(clip);
  audioSource->setVolume(volume);
  audioSource->Play();
}

}  // namespace Lexivo
