#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/scene/scenes.h"
#include "support/temp_dir.h"

namespace Lexivo {

// Plays the real game by touch, on a simulated clock. What cannot be done throws, which ends the test, and a test
// fails on any error line that it has not taken from the driver.
class GameTest : public ::testing::Test {
 protected:
  // A returning player's save. Chapters and levels count from 1, as on the screen.
  struct Save {
    int chapter = 2;
    int level = 1;
    int coins = 500;
    Prefs::Values prefs;  // Over the defaults, which keep the agreement and the daily reward out of the way.
  };

  ~GameTest() override;

  // Launches with `options` on whatever the data folder holds: at first, a fresh install.
  void Launch();
  // Both go on until loading is over and the first scene after it stands open.
  void LaunchAt(const Save& save);
  void Relaunch();

  void Wait(double seconds) { driver->Wait(seconds); }
  // Runs frames until the condition holds, for at most 30 s.
  void WaitUntil(const std::function<bool()>& condition, const std::string& what);
  // Until the scene is active and its curtain has opened.
  void WaitForScene(const std::string& name);
  // Until the dialog shows and has popped in.
  void WaitForDialog(const std::string& name);
  bool Showing(const std::string& dialog) const;
  // Waits for a tappable node that has this name or component, or shows this text, and taps it.
  void Tap(const std::string& what);
  template <class T>
  void Tap() {
    driver->Tap(Driver::CenterOf(Find<T>().node()));
  }
  void Spell(const std::string& word);

  template <class T>
  static T& Find() {
    T* found = Scenes::Find<T>();
    if (!found) throw std::runtime_error("no active " + TypeName(typeid(T)));
    return *found;
  }
  // Whether some text on the screen contains this.
  static bool ShowsText(const std::string& text);
  // The paths of the nodes that a node whose path begins with `over` covers, among those whose paths contain one of
  // `parts`, as the rectangles of the driver's `screen` command tell.
  std::vector<std::string> Covered(const std::string& over, const std::vector<std::string>& parts);
  // The same for the showing toast. Throws when no toast shows.
  std::vector<std::string> UnderTheToast(const std::vector<std::string>& parts);
  // The same for the combo's words of praise, all that show. Throws when none shows.
  std::vector<std::string> UnderThePraise(const std::vector<std::string>& parts);
  // What a board's scene keeps in sight: the strip, the wheel and the words.
  static inline const std::vector<std::string> kBoardInSight = {"Wheel/SelectedPanel", "Wheel/wheel_plate",
                                                                "Wheel/LetterBlock", "Words/Word_"};
  // For how long the toast and the praise showed at the foot of a board.
  struct FootTurns {
    double toast = 0;
    double praise = 0;
  };
  // Runs `seconds` of frames and looks at the foot of the board at each: the toast and the praise must not show at
  // once, and neither may cover what is to stay in sight.
  FootTurns WatchTheFootOfTheBoard(double seconds, const std::vector<std::string>& inSight = kBoardInSight);
  // What the driver's `screen` command lists under "nodes", in drawing order.
  nlohmann::json ScreenNodes();
  static int Coins();
  // The arguments of the bridge calls since they were last taken, analytics events among them, one call a line.
  std::string TakeCallsAsText();

  testing_support::TempDir dataDir;
  Driver::Options options{.dataDir = dataDir.path()};
  std::unique_ptr<Driver> driver;

 private:
  void Quit();
};

}  // namespace Lexivo
