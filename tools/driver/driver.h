#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/storage/prefs.h"
#include "framework/prelude.h"
#include "host/host.h"

namespace Lexivo {

// Runs the whole game without a window, on a simulated clock, acting only as a player or the phone could.
// The same options and calls give the same run. Points are screen pixels from the top left, as in a screenshot.
class Driver {
 public:
  struct Options {
    std::string dataDir;
    Vec2 size{1080, 1920};
    std::uint64_t seed = 1;
    std::string now = "2026-03-05 10:00:00";
    Prefs::Values prefs;  // Stored before the launch.
    std::string settingsFile;
    std::string packageDir;
  };
  struct BridgeCall {
    std::string className;
    std::string method;
    std::string argumentsJson;  // An array.
  };

  // Launches the game and runs its first frame. Throws when it cannot start.
  explicit Driver(const Options& options);
  ~Driver();

  // Each of these runs frames, unless the game has quit.
  void Wait(double seconds, int framesPerSecond = 60);
  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up();
  void Tap(Vec2 point);
  void Back();
  void Type(const std::string& text);
  // Taps what FindTappable finds. False when there is nothing.
  bool Press(const std::string& what);
  // Drags across the wheel's tiles and lets go. False, and no touch, when the wheel lacks a letter.
  bool Spell(const std::string& word);

  void SetPaused(bool paused);
  // "yyyy-MM-dd HH:mm:ss"; throws std::invalid_argument for anything else.
  void SetClock(const std::string& dateTime);
  void SetNetwork(bool reachable);
  void SetAds(host::AdSupply supply);

  // At a `scale` below 1 the screen is drawn as a window of that size shows it.
  void Shot(const std::string& pngFile, float scale = 1);
  bool HasQuit() const;
  // The showing dialogs, oldest first, and the host's overlays.
  std::vector<std::string> Dialogs() const;
  // The frontmost tappable node that has this name or component, or shows this text; or null.
  static const Node* FindTappable(const std::string& what);
  static Vec2 CenterOf(const Node& node);

  // What has happened since the last time each was asked.
  std::vector<BridgeCall> TakeCalls();
  std::vector<std::string> TakeSounds();
  std::vector<std::string> TakeErrors();
  // Ends the game in order, as when its window is closed. Only the three above may be used afterwards.
  void Quit();

  // Called at every frame's drawing step, for measurements.
  Action onDraw;

 private:
  void Observe();
  void Frame(double seconds = 1.0 / 60);

  std::mutex mutex_;
  std::vector<BridgeCall> calls_;
  std::vector<std::string> sounds_;
  std::vector<std::string> errors_;
  std::unique_ptr<Application> application_;
};

}  // namespace Lexivo
