// Reading the whole level catalogue, from its bundle to the decoded chapters, may take 25 ms.

#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "engine/storage/bundle.h"
#include "game/loading/game_asset.h"
#include "game/managers.h"
#include "support/temp_dir.h"

namespace bench {
namespace {

using namespace Lexivo;

void ReadingTheCatalogue(benchmark::State& state) {
  const testing_support::TempDir dataDir;
  Driver driver({.dataDir = dataDir.path()});
  driver.Wait(1);
  for (auto _ : state) {
    const auto bundle = Bundle::Open(Bundle::PathOf("text/level"));
    GameManager::gameAsset->levelAsset = bundle->Read("level").value();
    GameLevel catalogue;
    catalogue.InitLevels();
    state.counters["chapters"] = catalogue.GetCount();
  }
}
BENCHMARK(ReadingTheCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
