#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "framework/prelude.h"

namespace engine {
class Sprite;
}

namespace Lexivo {

// Loads the content and the audio at start-up, and holds them until the game quits.
class GameAsset : public Component {
 public:
  // Each loader runs once its texts are there; onLoad hears the progress, from 0 to 1.
  struct Loaders {
    Action onLevelLoad, onBibleLoad, onChallengeLoad, OnCrossyLoad, onSnakeLoad, onQuizLoad;
    std::function<void(float)> onLoad;
  };
  // Does nothing the second time.
  void LoadAsset(Loaders loaders);
  bool isLoaded() const { return isLoaded_; }

  // Null when missing.
  AudioClipPtr GetMusic(const std::string& clipName) const;
  AudioClipPtr GetSound(const std::string& clipName) const;
  // An empty sprite when missing.
  Sprite GetChallengeSprite(int chapterIndex, int imageIndex);
  static std::string GetBundlePathForLoadFromFile(std::string_view relativePath);

  // The content files, still encrypted; empty when missing.
  std::string levelAsset, wisdomAsset, challengeAsset, challengeQuizAsset, dailyAsset, snakeAsset, quizAsset;

 private:
  Routine Load(Loaders loaders);
  Routine LoadSideModes(const Loaders& loaders);

  bool isLoaded_ = false;
  Job loading_;
  std::shared_ptr<Bundle> challengeImageRequest_, musicRequest_, soundRequest_;
};

}  // namespace Lexivo
