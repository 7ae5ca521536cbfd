// A frame of a drag over a level of 7 letters and 12 words, up to the OpenGL calls. Its budget is 0.3 ms and 12 draw
// calls.

#include <cmath>

#include "allocation_counter.h"
#include "driver/driver.h"
#include "engine/render/renderer.h"
#include "game/grid/word_content.h"
#include "game/managers.h"
#include "game/play/game_controller.h"
#include "game/wheel/letter_content.h"
#include "support/temp_dir.h"

namespace bench {
namespace {

using namespace Lexivo;

// Puts the player at the first level that fits, in order of chapter and index. When none does, it
// returns false and leaves the player as it was.
bool MoveFrontierToAFullLevel() {
  const GameLevel& levels = *GameManager::gameLevel;
  PlayerData& player = *GameManager::playerData;
  for (int chapter = 0; chapter < levels.GetCount(); ++chapter) {
    for (int index = 0; index < levels.GetCount(chapter); ++index) {
      const LevelBean& level = *levels.GetLevel(chapter, index);
      if (level.letters.size() != 7 || level.answerList().size() != 12) continue;
      // The inner assignment sets the current chapter and passes the same value on to the setter,
      // so the current and the unlocked position cannot differ. The next line does the same for
      // the level.
      player.setUnlockSectionIndex(player.currentSectionIndex = chapter);
      player.setUnlockLevelIndex(player.currentLevelIndex = index);
      return true;
    }
  }
  return false;
}

// All words but one are found and all tiles selected; the finger circles inside the ring.
void DraggingFrame(benchmark::State& state) {
  const testing_support::TempDir dataDir;
  Driver::Options options{.dataDir = dataDir.path()};
  options.prefs = {{"IS_CCPA_ACCEPTED", 1}, {"UNLOCK_SECTION_INDEX", 1}, {"LAST_LOGIN_NET_TIME", options.now}};
  Driver driver(options);
  driver.Wait(6);
  if (!MoveFrontierToAFullLevel()) return state.SkipWithError("no level has 7 letters and 12 words");
  GameManager::gameScene->LoadScene("Game");
  driver.Wait(4);
  const GameController& game = *GameController::GetInstance();
  // Starts at 1, so word 0 stays open and the level is not complete during the drag.
  for (std::size_t i = 1; i < game.wordContent->words.size(); ++i) game.wordContent->words[i]->setIsAnswered(true);
  const LetterContent& wheel = *game.letterContent;
  const Vec2 center = Driver::CenterOf(wheel.node());
  // The finger goes down once and is not lifted in this function, so the tiles selected below stay
  // selected while the frames are timed.
  driver.Down(center);
  for (const auto& tile : wheel.letterBlocks) driver.Move(Driver::CenterOf(tile->node()));
  // With fewer tiles selected the frames would be cheaper and the result misleading, so the run
  // stops with an error.
  if (wheel.selectedBlocks.size() != 7) return state.SkipWithError("the drag did not select the tiles");

  std::size_t drawCalls = 0;
  // Keeps the largest count of all timed frames, not that of the last one.
  driver.onDraw = [&] { drawCalls = std::max(drawCalls, Renderer::Collect().batches().size()); };
  float angle = 0;
  const AllocationCounter allocations;
  for (auto _ : state) {
    // Steps of 0.1 radian make a round of about 63 frames. Wrapping just short of a full turn
    // keeps the angle small, so a long run does not lose the step to rounding.
    angle = std::fmod(angle + 0.1f, 6.28f);
    driver.Move(center + 80.f * Vec2(std::cos(angle), std::sin(angle)));
  }
  allocations.Report(state);
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(DraggingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
