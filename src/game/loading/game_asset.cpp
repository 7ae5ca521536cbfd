#include "game/loading/game_asset.h"

#include "engine/render/sprite.h"
#include "engine/storage/bundle.h"

namespace Lexivo {
namespace {

// Leaves `bundle` null when it cannot be opened.
Routine Open(const char* name, std::shared_ptr<Bundle>& bundle) {
  const BundleRequest request = Bundle::OpenAsync(GameAsset::GetBundlePathForLoadFromFile(name));
  do {
    co_await NextFrame();
  } while (!request.done());
  bundle = request.bundle();
}

std::string TextOf(const std::shared_ptr<Bundle>& bundle, std::string_view asset = "level") {
  return bundle ? bundle->Read(asset).value_or("") : "";
}

// A loader that fails must not keep the others from running.
void Run(const Action& loader) {
  if (loader) Guarded(loader);
}

AudioClipPtr ClipOf(const std::shared_ptr<Bundle>& bundle, const std::string& clipName, std::string_view kind) {
  if (bundle) return AudioClip::Load(*bundle, clipName);
  Console::Error("GameAsset {} resource not loaded!", kind);
  return nullptr;
}

}  // namespace

std::string GameAsset::GetBundlePathForLoadFromFile(std::string_view relativePath) {
  return Bundle::PathOf(relativePath);
}

void GameAsset::LoadAsset(Loaders loaders) {
  if (!loaders.onLoad) loaders.onLoad = [](float) {};
  if (!isLoaded_ && !loading_.IsRunning()) loading_ = Start(Load(std::move(loaders)));
}

Routine GameAsset::Load(Loaders loaders) {
  const double start = Clock::RealTime();
  Console::Info("GameAsset load start time = {}", start);
  std::shared_ptr<Bundle> bundle;

  co_await Open("text/level", bundle);
  loaders.onLoad(0.2f);
  levelAsset = TextOf(bundle);
  Run(loaders.onLevelLoad);
  Console::Info("GameAsset load level end time = {}", Clock::RealTime());
  Console::Info("GameAsset load level use time = {}", Clock::RealTime() - start);

  co_await Open("wisdom/level", bundle);
  loaders.onLoad(0.3f);
  wisdomAsset = TextOf(bundle);
  Run(loaders.onBibleLoad);
  Console::Info("GameAsset load bible level end time = {}", Clock::RealTime());

  co_await LoadSideModes(loaders);

  co_await Open("audio/music", musicRequest_);
  loaders.onLoad(0.5f);
  Console::Info("GameAsset load music end time = {}", Clock::RealTime());

  co_await Open("audio/sound", soundRequest_);
  loaders.onLoad(0.6f);
  Console::Info("GameAsset load sound end time = {}", Clock::RealTime());
  loaders.onLoad(1);
  isLoaded_ = true;
  Console::Info("GameAsset load all time = {}", Clock::RealTime());
}

Routine GameAsset::LoadSideModes(const Loaders& loaders) {
  std::shared_ptr<Bundle> bundle;
  co_await Open("challenge/level", bundle);
  challengeAsset = TextOf(bundle);
  challengeQuizAsset = TextOf(bundle, "quiz");
  Run(loaders.onChallengeLoad);

  co_await Open("daily/level", bundle);
  dailyAsset = TextOf(bundle);
  Run(loaders.OnCrossyLoad);

  co_await Open("snake/level", bundle);
  snakeAsset = TextOf(bundle);
  Run(loaders.onSnakeLoad);

  co_await Open("quiz/level", bundle);
  quizAsset = TextOf(bundle);
  Run(loaders.onQuizLoad);

  co_await Open("challenge/image", challengeImageRequest_);
}

AudioClipPtr GameAsset::GetMusic(const std::string& clipName) const { return ClipOf(musicRequest_, clipName, "music"); }
AudioClipPtr GameAsset::GetSound(const std::string& clipName) const { return ClipOf(soundRequest_, clipName, "sound"); }

Sprite GameAsset::GetChallengeSprite(int chapterIndex, int imageIndex) {
  if (!challengeImageRequest_) {
    Console::Error("GameAsset challenge image resource not loaded!");
    return {};
  }
  // Each picture is a file of its own in its atlas's folder, so only the four on show take memory.
  const std::string name = fmt::format("challenge_{}_{}", chapterIndex + 1, imageIndex + 1);
  Sprite picture = Sprite::FromEncoded(name, TextOf(challengeImageRequest_, name));
  if (!picture) Console::Error("GameAsset challenge image {} missed", name);
  return picture;
}

}  // namespace Lexivo
