// The two long lists, for a player who has passed every chapter. Each may take 30 ms to open, and the quotes 0.5 ms a
// frame to scroll. Everything up to the OpenGL calls is counted.

#include "allocation_counter.h"
#include "driver/driver.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "game/managers.h"
#include "support/temp_dir.h"

namespace bench {
namespace {

using namespace Lexivo;

constexpr double kFrameSeconds = 1.0 / 60;
// The count is fixed, so the mean covers the same mix in each run: the first opening in a fresh
// game and 19 repeats.
constexpr int kOpenings = 20;

// Stands in the home scene.
class FinishedGame {
 public:
  FinishedGame() {
    driver_.Wait(6);
    // From here on each frame also gathers its batches, so the timed frames include that work.
    driver_.onDraw = [] { Renderer::Collect(); };
  }

  void RunFrame() { driver_.Wait(kFrameSeconds); }
  void Switch(const std::string& scene) {
    Scenes::Load(scene);
    while (Scenes::ActiveName() != scene) RunFrame();
    // When the scene asked for is already the active one, as after the quotes, the loop above runs
    // no frame and this is the only one.
    RunFrame();
  }
  void OpenQuotes() {
    GameManager::gameDialog->Open("WisdomDialog");
    RunFrame();
  }

 private:
  static Driver::Options OptionsFor(const std::string& dataDir) {
    Driver::Options options;
    options.dataDir = dataDir;
    options.prefs = {{"IS_CCPA_ACCEPTED", 1}, {"UNLOCK_SECTION_INDEX", 1000}, {"LAST_LOGIN_NET_TIME", options.now}};
    return options;
  }

  testing_support::TempDir dataDir_;
  Driver driver_{OptionsFor(dataDir_.path())};
};

void Opening(benchmark::State& state, void (*open)(FinishedGame&)) {
  FinishedGame game;
  for (auto _ : state) {
    open(game);
    // Counting the items and going back home are kept off the clock, so that only the opening is
    // timed.
    state.PauseTiming();
    state.counters["items"] = static_cast<double>(Scenes::Find<ScrollView>()->content->children().size());
    game.Switch("Home");
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(Opening, chapters, [](FinishedGame& game) { game.Switch("Level"); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kOpenings);
BENCHMARK_CAPTURE(Opening, quotes, [](FinishedGame& game) { game.OpenQuotes(); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kOpenings);

void ScrollingQuotes(benchmark::State& state) {
  constexpr int kFramesToTheEnd = 600;
  FinishedGame game;
  game.OpenQuotes();
  ScrollView& view = *Scenes::Find<ScrollView>();
  int frame = 0;
  // Made after the dialog has opened, so that the allocations of the opening stay out of the
  // average.
  const AllocationCounter allocations;
  for (auto _ : state) {
    // Goes down from 1 in 600 equal steps: frame 300 gives 0.5 and frame 599 gives 1/600. Frame
    // 600 jumps back to 1, so a run of any length keeps scrolling.
    view.setNormalizedPosition(1 - static_cast<float>(frame++ % kFramesToTheEnd) / kFramesToTheEnd);
    game.RunFrame();
  }
  allocations.Report(state);
}
BENCHMARK(ScrollingQuotes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
