#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "framework/prelude.h"

namespace engine {
class Sprite;
}

namespace Lexivo {

// Loads the content and the audio at start-up, and holds them until the game quits.
class GameAsset : public Component {
 public:
  // Decodes the texts of a content bundle's assets, in the order asked for, on another thread, and so must touch
  // nothing that the game shares. It gives what is to be done with the records on the main thread.
  using Decoder = std::function<Action(const std::vector<std::string>& texts)>;
  // Loading a content bundle with its frames drawn meanwhile; onLoad hears the progress, from 0 to 1.
  struct Loaders {
    Decoder onLevelLoad, onBibleLoad, onChallengeLoad, OnCrossyLoad, onSnakeLoad, onQuizLoad;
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
  Routine LoadSideModes(Loaders& loaders);

  bool isLoaded_ = false;
  Job loading_;
  std::shared_ptr<Bundle> challengeImageRequest_, musicRequest_, soundRequest_;
};

}  // namespace Lexivo
