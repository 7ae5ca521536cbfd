/*
 * Loads the content bundles one after another while frames go on. Texts are read and decoded on a
 * background thread through Fetch, then stored and adopted on the calling one; music, sound and
 * challenge pictures stay open as bundles and are read when asked for. LoadAsset starts the work
 * once, Load sets the order and reports progress, and the getters log an error and return an empty
 * result when their bundle is not open.
 */
#include "game/loading/game_asset.h"

#include "engine/core/background.h"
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

// A missing bundle or asset reads as empty text, so the decoder still runs and has to cope with
// that.
std::string TextOf(const std::shared_ptr<Bundle>& bundle, std::string_view asset = "level") {
  return bundle ? bundle->Read(asset).value_or("") : "";
}

// What the background thread hands back: the texts in the order of the asked assets, and the step
// that must wait for the calling thread.
struct Fetched {
  std::vector<std::string> texts;
  Action adopt;
};

// An asset's name, and where its text is kept.
struct Kept {
  const char* asset = nullptr;
  std::string* text = nullptr;
};

// Opens the bundle `name`, reads the assets and decodes them, all on another thread, while frames go on. Then, on this
// one, keeps the texts and adopts the records. A decoder that fails must not keep the others from running.
Routine Fetch(const char* name, GameAsset::Decoder decode, Kept first, Kept second = {}) {
  std::vector<Kept> kept = {first};
  if (second.text) kept.push_back(second);
  std::vector<std::string> assets;
  for (const Kept& each : kept) assets.emplace_back(each.asset);
  // The work owns its path, names and decoder and does not touch the pointers in `kept`, so the
  // texts of GameAsset are written on the calling thread alone.
  auto work = Background::Start(
      [path = GameAsset::GetBundlePathForLoadFromFile(name), assets = std::move(assets), decode = std::move(decode)] {
        const std::shared_ptr<Bundle> bundle = Bundle::Open(path);
        Fetched fetched;
        for (const std::string& asset : assets) fetched.texts.push_back(TextOf(bundle, asset));
        if (decode) Guarded([&] { fetched.adopt = decode(fetched.texts); });
        return fetched;
      });
  // A wait of 0 s only polls, so no frame is held up, and get() below finds its result ready.
  do {
    co_await NextFrame();
  } while (work.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
  Fetched fetched = work.get();
  // Texts are stored before the records are adopted, so `adopt` can already read them.
  for (std::size_t i = 0; i < kept.size(); ++i) *kept[i].text = std::move(fetched.texts[i]);
  if (fetched.adopt) Guarded(fetched.adopt);
}

// Music is read from its file as it plays.
AudioClipPtr ClipOf(const std::shared_ptr<Bundle>& bundle, const std::string& clipName, std::string_view kind,
                    bool streamed = false) {
  if (bundle) return streamed ? AudioClip::Stream(bundle, clipName) : AudioClip::Load(*bundle, clipName);
  Console::Error("GameAsset {} resource not loaded!", kind);
  return nullptr;
}

}  // namespace

std::string GameAsset::GetBundlePathForLoadFromFile(std::string_view relativePath) {
  return Bundle::PathOf(relativePath);
}

void GameAsset::LoadAsset(Loaders loaders) {
  if (!loaders.onLoad) loaders.onLoad = [](float) {};
  // A call during or after a load does nothing, and its loaders are dropped.
  if (!isLoaded_ && !loading_.IsRunning()) loading_ = Start(Load(std::move(loaders)));
}

Routine GameAsset::Load(Loaders loaders) {
  const double start = Clock::RealTime();
  Console::Info("GameAsset load start time = {}", start);

  co_await Fetch("text/level", std::move(loaders.onLevelLoad), {"level", &levelAsset});
  loaders.onLoad(0.2f);
  Console::Info("GameAsset load level end time = {}", Clock::RealTime());
  Console::Info("GameAsset load level use time = {}", Clock::RealTime() - start);

  co_await Fetch("wisdom/level", std::move(loaders.onBibleLoad), {"level", &wisdomAsset});
  loaders.onLoad(0.3f);
  Console::Info("GameAsset load bible level end time = {}", Clock::RealTime());

  // The side modes report no progress of their own, so it stays at 0.3 until the music is open.
  co_await LoadSideModes(loaders);

  co_await Open("audio/music", musicRequest_);
  loaders.onLoad(0.5f);
  Console::Info("GameAsset load music end time = {}", Clock::RealTime());

  co_await Open("audio/sound", soundRequest_);
  loaders.onLoad(0.6f);
  Console::Info("GameAsset load sound end time = {}", Clock::RealTime());
  loaders.onLoad(1);
  isLoaded_ = true;
  Console::Info("GameAsset load all time = {}", Clock::RealTime() - start);
}

// The reference into Load's frame holds because Load waits for this routine to end.
Routine GameAsset::LoadSideModes(Loaders& loaders) {
  co_await Fetch("challenge/level", std::move(loaders.onChallengeLoad), {"level", &challengeAsset},
                 {"quiz", &challengeQuizAsset});
  co_await Fetch("daily/level", std::move(loaders.OnCrossyLoad), {"level", &dailyAsset});
  co_await Fetch("snake/level", std::move(loaders.onSnakeLoad), {"level", &snakeAsset});
  co_await Fetch("quiz/level", std::move(loaders.onQuizLoad), {"level", &quizAsset});
  co_await Open("challenge/image", challengeImageRequest_);
}

AudioClipPtr GameAsset::GetMusic(const std::string& clipName) const {
  return ClipOf(musicRequest_, clipName, "music", true);
}
AudioClipPtr GameAsset::GetSound(const std::string& clipName) const { return ClipOf(soundRequest_, clipName, "sound"); }

// Indices start at 0 and file names at 1: (0, 2) reads challenge_1_3. Each call reads and decodes
// the picture anew, as nothing is kept here.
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
