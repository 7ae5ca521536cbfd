/*
 * Times single steps of a scripted player that plays the fullest Snake level over and over. One
 * whole game is played before the clock starts, and the pooled items are counted after it, so
 * new_items shows what the timed games still added. Whenever a game ends, the loop notes whether
 * it was won, lifts the finger and starts the level again, and that restart is part of the timed
 * work.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/managers.h"
#include "game_support/snake_player.h"
#include "modes/snake/snake_controller.h"
#include "modes/snake/snake_pool_manager.h"
#include "support/temp_dir.h"

namespace Lexivo::Snake {
namespace {

int BusiestLevel() {
  const auto filledCells = [](const SnakeLevelBean& level) {
    size_t cells = 0;
    for (const auto& row : level.lines) cells += row.line.size() - std::ranges::count(row.line, "");
    return cells;
  };
  const auto& levels = GameManager::gameSnake->levelInfos;
  // The first level wins a tie. The list must not be empty, or the index would point past its end.
  return static_cast<int>(std::ranges::max_element(levels, {}, filledCells) - levels.begin());
}

void Replay(Driver& driver) {
  // Needs a dialog on show, so it is called only after a game has ended.
  GameManager::gameDialog->currentShowDialog()->Close();
  Controller().Restart();
  driver.Wait(0.1);
}

double PooledItems() { return static_cast<double>(Scenes::Root().GetAllInChildren<PooledItem>().size()); }

// A frame of the busiest level up to the OpenGL calls, the player's own thinking included, once the pools are warm.
void SnakeFrame(benchmark::State& state) {
  const testing_support::TempDir dataDir;
  Driver driver({.dataDir = dataDir.path(), .prefs = {{"IS_CCPA_ACCEPTED", 1}}});
  driver.Wait(8);
  GameManager::playerData->setCurrentSnakeIndex(BusiestLevel());
  GameManager::gameScene->LoadScene("Snake", false);
  driver.Wait(0.1);
  SnakePlayer player(driver);
  player.PlayToTheEnd();
  Replay(driver);

  const double warmItems = PooledItems();
  size_t drawCalls = 0;
  int wins = 0;
  driver.onDraw = [&] { drawCalls = std::max(drawCalls, Renderer::Collect().batches().size()); };
  for (auto _ : state) {
    player.Step();
    if (!Controller().isGameOver) continue;
    // Adds 1 for a win and 0 for any other ending, so losses show as missing wins.
    wins += GameManager::gameDialog->IsDialogShowing("SnakeWinDialog");
    player.Lift();
    Replay(driver);
  }
  state.counters["wins"] = wins;
  state.counters["new_items"] = PooledItems() - warmItems;
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
}
// Wins and new items are totals, so they compare between runs only at a fixed number of frames.
BENCHMARK(SnakeFrame)->Iterations(12000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Lexivo::Snake
