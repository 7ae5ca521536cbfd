#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"

namespace engine {

struct LaunchOptions {
  std::string identifier = "com.example.app";
  std::string version = "1.0.0";
  std::string productName = "Application";
  std::string deviceModel = "Desktop";
  std::string packageDir;          // Empty for Package::Default().
  std::string dataDir;             // Empty to keep nothing; a player's is DataFolder::Default().
  std::string settingsFile;        // Overrides the package's settings; may be empty.
  std::optional<Vec2> screenSize;  // In pixels; otherwise the settings decide.
  std::vector<std::string> sortingLayers = {"Background", "Default", "Dialog", "Overlay", "Host"};
  std::optional<std::uint64_t> seed;     // Otherwise a fresh one.
  std::optional<DateTime> simulatedNow;  // Set for a run on a simulated clock, without sound or network.
  bool isDevelopmentTool = false;
};

// The running engine, one at a time. Making it starts the services (and throws, with a one-line message, when it
// cannot); destroying it ends the scenes, saves the preferences and resets every Static.
class Application {
 public:
  explicit Application(LaunchOptions options);
  ~Application();
  Application(const Application&) = delete;

  // Builds the scene that the launch asked for, and saves what building it set, so that the first frame only shows it.
  // A window calls it before it opens; the first frame does it otherwise.
  void LoadFirstScene();
  // Runs one frame that covers `seconds` of real time, calling `draw`, if given, at the drawing step.
  void RunFrame(double seconds, const Action& draw = {});
  // The application goes to the background, or returns. Frames only pass real time while it is paused.
  void SetPaused(bool paused);

  static const LaunchOptions& Options();
  static bool IsPaused();
  // Asks for an orderly exit after this frame. Any thread may call it.
  static void Quit();
  static bool IsQuitting();
  // Raised once as the application ends, while the scenes are still there.
  static Event<>& OnQuit();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  // Hands a link to whoever listens to OnOpenUrl: the host.
  static void OpenUrl(const std::string& url);
  static Event<const std::string&>& OnOpenUrl();

 private:
  double fixedStepDebt_ = 0;
};

}  // namespace engine
