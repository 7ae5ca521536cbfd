/*
 * Runs the engine's life from start to shutdown. The constructor opens storage, seeds chance and
 * sets the screen size, RunFrame drives one frame through its fixed order of steps, and the
 * destructor takes the scenes down and saves. The options, the flags and the events are shared
 * through one static state, which the static accessors read. When a simulated time is given, the
 * host is also waited for at the start and end of each frame, so that runs repeat exactly.
 */
#include "engine/app/application.h"

#include <algorithm>
#include <atomic>
#include <random>

#include "engine/app/shutdown.h"
#include "engine/bridge/bridge.h"
#include "engine/core/background.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/static.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/package.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// After a hitch the game goes on from where it was instead of leaping ahead.
constexpr double kLongestFrame = 1.0 / 3;

struct State {
  LaunchOptions options;
  bool paused = false;
  // Atomic, so that one thread may ask to quit while another reads the flag.
  std::atomic<bool> quitting = false;
  int targetFrameRate = 60;
  Event<> onQuit;
  Event<const std::string&> onOpenUrl;
};
Static<State> state;

// Without a data folder the prefs are not opened either, but the package and the settings still
// are.
void OpenStorage(const LaunchOptions& options) {
  Package::Open(options.packageDir.empty() ? Package::Default() : options.packageDir);
  Settings::Load(options.settingsFile);
  if (options.dataDir.empty()) return;
  DataFolder::Open(options.dataDir);
  Prefs::Open(DataFolder::Root());
}

Vec2 ScreenSizeOfSettings() {
  const Vec2 size(Settings::GetInt("screen.width"), Settings::GetInt("screen.height"));
  if (size.x <= 0 || size.y <= 0) throw std::runtime_error("the settings' screen width and height must be positive");
  return size;
}

// Takes away everything that would make two runs differ.
void Simulate(DateTime now) {
  Clock::Simulate(now);
  Background::SetAtOnce(true);
  Bridge::HoldThreads(true);
  Http::Simulate();
}

void LetHostCatchUp() {
  if (state->options.simulatedNow) Bridge::WaitUntilIdle();
}

void StartServices(const LaunchOptions& options) {
  OpenStorage(options);
  if (options.simulatedNow) Simulate(*options.simulatedNow);
  // Without a given seed each run draws a new one from the system.
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  SetSortingLayers(options.sortingLayers);
  // The argument of value_or is evaluated even when a screen size is given, so the settings must
  // hold a positive width and height in either case.
  Screen::SetSize(options.screenSize.value_or(ScreenSizeOfSettings()));
}

}  // namespace

Application::Application(LaunchOptions options) {
  state->options = std::move(options);
  try {
    StartServices(state->options);
  } catch (...) {
    // A destructor does not run for an object whose constructor threw, so the statics are reset
    // here.
    ResetStatics();
    throw;
  }
}

Application::~Application() {
  // Set before the event is raised, so that its listeners already see IsQuitting() as true.
  state->quitting = true;
  state->onQuit();
  Bridge::StopThreads();
  RunBeforeShutdown();
  Lifecycle::DestroyChildrenNow(Scenes::Root());
  Lifecycle::DestroyChildrenNow(Scenes::KeptRoot());
  // Comes after the scenes are destroyed, so that what their objects write on the way out is saved
  // too. ResetStatics must stay last, because the steps above still use the statics.
  Prefs::Commit();
  ResetStatics();
}

void Application::LoadFirstScene() {
  Scenes::SwitchIfDue();
  Prefs::Commit();
  LetHostCatchUp();
}

void Application::RunFrame(double seconds, const Action& draw) {
  LetHostCatchUp();
  // While paused, game time stands still and only the real seconds are passed on. Nothing is
  // updated or drawn.
  if (state->paused) return Clock::Advance(0, seconds);
  // After a hitch of 2 seconds the game advances by a third of a second, while the clock's second
  // argument still gets the full 2.
  Clock::Advance(static_cast<float>(std::min(seconds, kLongestFrame)), seconds);
  Scenes::SwitchIfDue();
  Lifecycle::RunStarts();
  Input::BeginFrame();
  // Time left over is carried to the next frame. If the step were 0.02, a frame of 0.05 would run
  // two steps and keep 0.01.
  for (fixedStepDebt_ += Clock::DeltaTime(); fixedStepDebt_ >= Clock::kFixedStep; fixedStepDebt_ -= Clock::kFixedStep) {
    Lifecycle::RunFixedSteps();
  }
  // Repeated so that what the fixed steps created is started before its first frame step. The call
  // before the layouts does the same for objects made by frame steps, scheduled work and tweens.
  Lifecycle::RunStarts();
  Lifecycle::RunFrameSteps();
  Scheduler::RunDue();
  UpdateTweens(Clock::DeltaTime());
  Lifecycle::RunStarts();
  UpdateLayouts();
  if (draw) Guarded(draw);
  Scheduler::RunEndOfFrame();
  Lifecycle::RunDestructions();
  Prefs::Commit();
  LetHostCatchUp();
}

void Application::SetPaused(bool paused) {
  // A repeated call with the same value ends here, so listeners hear of each change once.
  if (std::exchange(state->paused, paused) == paused) return;
  if (paused) Input::FeedInterruption();
  Lifecycle::SendPaused(paused);
  // An application in the background may be ended without another frame.
  Prefs::Commit();
  LetHostCatchUp();
}

const LaunchOptions& Application::Options() { return state->options; }
bool Application::IsPaused() { return state->paused; }
void Application::Quit() { state->quitting = true; }
bool Application::IsQuitting() { return state->quitting; }
Event<>& Application::OnQuit() { return state->onQuit; }
int Application::TargetFrameRate() { return state->targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { state->targetFrameRate = framesPerSecond; }
// Only raises the event. Opening the address is left to whoever has subscribed.
void Application::OpenUrl(const std::string& url) { state->onOpenUrl(url); }
Event<const std::string&>& Application::OnOpenUrl() { return state->onOpenUrl; }

}  // namespace engine
