// The real game, played by touch and measured frame by frame. docs/performance.md explains the columns.

#include <malloc.h>

#include <numeric>

#include "frame_meter.h"
#include "game_support/challenge_player.h"
#include "game_support/main_road_test.h"
#include "game_support/snake_player.h"
#include "modes/daily/game_daily_puzzle_level.h"
#include "modes/quiz/quiz_controller.h"
#include "statistics.h"

namespace bench {
namespace {

using namespace Lexivo;
using Frames = std::vector<FrameSample>;

constexpr double kSettlingSeconds = 6;
constexpr double kIdleSeconds = 20;
constexpr double kPauseBetweenMoves = 1.5;
constexpr double kFrameLimitMs = 33;
constexpr int kLateChapter = 61;

// One launch of the game, with a player for each scene. A late chapter has full grids, the banner and every side mode.
class Session : public FrameMeter, public MainRoadTest {
 public:
  // FrameMeter is the first base, so its hooks are subscribed before the launch starts the driver,
  // and it is destroyed after MainRoadTest. Swapping the bases would break both.
  explicit Session(int chapter = kLateChapter) { LaunchAt({.chapter = chapter}); }

  void Enter(const std::string& scene) {
    GameManager::gameScene->LoadScene(scene);
    WaitForScene(scene);
    // The guide is followed as part of entering, so that playing and idling alike start behind it.
    if (scene == "Challenge") ChallengePlayer(*driver).FollowGuide();
  }
  using GameTest::Wait;
  using MainRoadTest::WinLevel;

  void BrowseHome() {
    for (const char* button : {"More Games", "SettingButton"}) {
      Tap(button);
      Wait(kPauseBetweenMoves);
      driver->Back();
      Wait(kPauseBetweenMoves);
    }
  }
  void ScrollChapters() {
    for (int swipe = 0; swipe < 10; ++swipe) {
      driver->Down({540, 600});
      // Thirty moves, from 600 to 1470 in steps of 30, so the drag is spread out instead of being
      // one jump.
      for (float y = 600; y < 1500; y += 30) driver->Move({540, y});
      driver->Up();
      Wait(kPauseBetweenMoves);
    }
  }
  void PlayLevels() {
    for (int level = 0; level < 3; ++level) {
      // From the second round on, this also leads out of the last win and into the next level. The
      // dialog of the third win is left standing.
      MoveOnUntil([this] { return WheelIsReady(); }, "the wheel");
      SpellAtLeisure(GameManager::gameLevel->CurrentLevel()->answerList());
      WaitForDialog("WinDialog");
    }
  }
  void PlayDaily() {
    SpellAtLeisure(GameManager::gameDaily->CurrentLevel()->words);
    WaitForDialog("DailyDialog");
  }
  void PlayChallenge() { ChallengePlayer(*driver).Solve(); }
  void PlayQuiz() {
    for (const Quiz::QuizQABean& qa : GameManager::gameQuiz->CurrentLevel()->qaBeans) {
      // A tap during a pause or under an interruption could miss its question, so each answer
      // waits for both to pass.
      WaitUntil([this] { return !Find<Quiz::QuizController>().isPaused && !Interrupted(); }, qa.question);
      Wait(kPauseBetweenMoves);
      Tap("Answer" + qa.correct);
    }
    WaitForDialog("QuizWinDialog");
  }
  void PlaySnake() { SnakePlayer(*driver).PlayToTheEnd(); }

  // What the game holds while it stands in the home scene, without the records of the driver and the meter.
  std::string Holdings() {
    // The order matters. The game is first brought to a playable level, then home, then clear of
    // interruptions, and is left to settle. Only then are the records dropped, just before the
    // heap is read, so that they do not pass for growth. Dropping them also discards the meter's
    // samples, so a caller must take those it wants beforehand.
    MoveOnUntil([this] { return WheelIsReady(); }, "the wheel");
    Enter("Home");
    MoveOnUntil([this] { return !Interrupted(); }, "the home scene");
    Wait(kSettlingSeconds);
    driver->TakeCalls();
    driver->TakeSounds();
    Take();
    const struct mallinfo2 heap = mallinfo2();
    const int nodes = NodesUnder(Scenes::Root()) + NodesUnder(Scenes::KeptRoot());
    // glibc reports the bytes in use in its arenas and those in separately mapped blocks apart, so
    // both are added to catch large buffers too.
    return fmt::format("{} nodes, {} kB", nodes, (heap.uordblks + heap.hblkhd) / 1024);
  }

 private:
  // googletest leaves this function pure; the empty body lets a benchmark create a Session
  // directly.
  void TestBody() override {}

  // The words are the function's own copy, so the loop does not depend on the level's list staying
  // as it is while they are spelled.
  void SpellAtLeisure(std::vector<std::string> words) {
    for (const std::string& word : words) {
      Wait(kPauseBetweenMoves);
      MoveOnUntil([this] { return !Interrupted(); }, "a clear view");
      Spell(word);
    }
  }
  // Leaves out the node itself: two children, one of which has a child of its own, make 3.
  static int NodesUnder(const Node& node) {
    int count = 0;
    for (const auto& child : node.children()) count += 1 + NodesUnder(*child);
    return count;
  }
};

// The 100th percentile is the maximum. Like every use of Percentile, it needs at least one frame.
double LongestMs(const Frames& frames) { return Percentile(frames, &FrameSample::cpuMs, 100); }

double Allocations(const Frames& frames) {
  return std::accumulate(frames.begin(), frames.end(), 0.0,
                         [](double sum, auto& frame) { return sum + frame.allocations; });
}

// The times are spread over percentiles, draw_calls is the worst frame and allocations is the mean
// per frame. The frames must not be empty.
void Report(benchmark::State& state, const Frames& frames) {
  const auto count = static_cast<double>(frames.size());
  state.counters["frames"] = count;
  state.counters["median_ms"] = Percentile(frames, &FrameSample::cpuMs, 50);
  state.counters["p99_ms"] = Percentile(frames, &FrameSample::cpuMs, 99);
  state.counters["longest_ms"] = LongestMs(frames);
  state.counters["draw_calls"] = Percentile(frames, &FrameSample::drawCalls, 100);
  state.counters["allocations"] = Allocations(frames) / count;
}

// The frames of a scene from its load on, and then, in a launch of its own, those in which it is left alone.
void Scene(benchmark::State& state, const std::string& name, void (Session::*play)()) {
  for (auto _ : state) {
    Session session;
    // Without a player the launch itself is the subject, so its frames are kept. With one they are
    // dropped before the scene is entered.
    if (play) {
      session.Take();
      session.Enter(name);
      (session.*play)();
    }
    Frames frames = session.Take();
    // Entering a scene also records frames of the scene before it, and play may lead on to
    // another; those are left out.
    std::erase_if(frames, [&](const FrameSample& frame) { return frame.scene != name; });
    Report(state, frames);
  }
  // Scenes without a player, Splash and Loading, have no idle part.
  if (!play) return;
  Session session;
  session.Enter(name);
  session.Wait(kSettlingSeconds);
  // Drops the load and the settling, so that the count below covers only the 20 idle seconds. It
  // counts frames that allocate at all, not their allocations.
  session.Take();
  session.Wait(kIdleSeconds);
  const auto allocates = [](const FrameSample& frame) { return frame.allocations > 0; };
  state.counters["idle_frames_allocating"] = static_cast<double>(std::ranges::count_if(session.Take(), allocates));
}

// The name serves twice, as the benchmark's label and, turned into a string, as the scene to load
// and to filter by, so it must match the scene's name exactly.
#define SCENE(name, play) BENCHMARK_CAPTURE(Scene, name, #name, play)->Iterations(1)->Unit(benchmark::kMillisecond)
SCENE(Splash, nullptr);
SCENE(Loading, nullptr);
SCENE(Home, &Session::BrowseHome);
SCENE(Level, &Session::ScrollChapters);
SCENE(Game, &Session::PlayLevels);
SCENE(Crossy, &Session::PlayDaily);
SCENE(Challenge, &Session::PlayChallenge);
SCENE(Quiz, &Session::PlayQuiz);
SCENE(Snake, &Session::PlaySnake);

std::vector<std::string> AllDialogs() {
  // The launch lasts while the templates are read. The names are copied out, so they remain after
  // it ends.
  const Session session;
  std::vector<std::string> names;
  for (const auto& dialog : Templates::LoadAll("Prefabs/Dialog")) names.push_back(dialog.name);
  return names;
}

std::string SceneUnder(const std::string& dialog) {
  // Goes by the start of the name: QuizWinDialog opens over Quiz, while WinDialog matches no
  // prefix and falls through to Game.
  for (const char* mode : {"Challenge", "Quiz", "Snake", "Home"}) {
    if (dialog.starts_with(mode)) return mode;
  }
  return dialog == "DailyDialog" || dialog == "ModleDialog" ? "Home" : "Game";
}

// Opens it from within a frame, as a tap would, in a launch of its own.
double LongestFrameOfOpening(const std::string& dialog) {
  Session session;
  session.Enter(SceneUnder(dialog));
  session.Take();
  // The action holds a reference to the dialog's name, which is sound because the Wait below runs
  // it before this function returns.
  session.BeforeNextFrame([&] { GameManager::gameDialog->Open(dialog); });
  session.Wait(kPauseBetweenMoves);
  return LongestMs(session.Take());
}

void FirstOpenings(benchmark::State& state) {
  std::vector<std::pair<double, std::string>> openings;
  for (auto _ : state) {
    for (const std::string& dialog : AllDialogs()) openings.emplace_back(LongestFrameOfOpening(dialog), dialog);
  }
  // Slowest first, with ties in reverse order of name. The lines below take the front and the
  // first three, so there must be at least three dialogs.
  std::ranges::sort(openings, std::greater());
  state.counters["dialogs"] = static_cast<double>(openings.size());
  state.counters["longest_ms"] = openings.front().first;
  std::string slowest;
  for (const auto& [ms, dialog] : std::span(openings).first(3)) slowest += fmt::format("{} {:.1f}  ", dialog, ms);
  state.SetLabel(slowest);
}
BENCHMARK(FirstOpenings)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each level keeps its sorted answers once it has been played. That ends with the last level, so it is not growth.
void SortEveryLevelsAnswers() {
  const GameLevel& levels = *GameManager::gameLevel;
  for (int chapter = 0; chapter < levels.GetCount(); ++chapter) {
    for (int index = 0; index < levels.GetCount(chapter); ++index) levels.GetLevel(chapter, index)->answerList();
  }
}

// The first levels fill the pools and caches. What the 200 after them add is growth.
void LongPlay(benchmark::State& state) {
  constexpr int kFirstChapter = 20, kWarmingLevels = 30, kLevels = 200;
  Session session(kFirstChapter);
  const auto play = [&](int levels) {
    // Entered anew each time, because Holdings leaves the game in the home scene.
    session.Enter("Game");
    for (int level = 0; level < levels; ++level) session.WinLevel();
  };
  SortEveryLevelsAnswers();
  play(kWarmingLevels);
  // This also empties the meter, so the warming levels do not reach the report.
  std::string holdings = session.Holdings();
  for (auto _ : state) {
    play(kLevels);
    // Taken before the second call of Holdings, which would discard these frames.
    const Frames frames = session.Take();
    Report(state, frames);
    const auto isLong = [](const FrameSample& frame) { return frame.cpuMs > kFrameLimitMs; };
    state.counters["over_33_ms"] = static_cast<double>(std::ranges::count_if(frames, isLong));
  }
  state.SetLabel(holdings + " -> " + session.Holdings());
}
BENCHMARK(LongPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
