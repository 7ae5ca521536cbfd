#pragma once

#include <ostream>
#include <set>
#include <string>

#include "driver/driver.h"
#include "journeys/rough/dice.h"

namespace Lexivo {

// Does at random whatever a player or a phone can do, with just enough sense to get through levels. Everything it does
// is a driver command, so a game can be repeated from its script.
class RandomPlayer {
 public:
  // Each command reaches `script`, if there is one, before it is carried out.
  RandomPlayer(Driver& driver, std::uint64_t seed, std::ostream* script = nullptr);

  // Plays until the game quits or the actions are used up, then quits it. Returns the number of actions.
  // Throws std::runtime_error when the game has gone wrong.
  int Play(int actions);

  // Every scene and dialog that was seen.
  const std::set<std::string>& reached() const { return reached_; }
  // A damaged game may write error lines. Exception lines are faults all the same.
  bool gameIsDamaged = false;
  // When set, each screen is drawn into this file when first seen, so that its pictures are read.
  std::string drawInto;

 private:
  // One action and the wait after it.
  void Act();
  void TapControl();
  void DoubleTap();
  void TapAnywhere();
  void Drag();
  void Answer();
  void Struggle();
  void SteerSnake();
  void Back();
  void Type();
  void LeaveAndReturn();
  void JumpClock();
  void ChangeNetwork();
  void ChangeAds();
  void ChangeFrameRate();
  void Linger();

  void Do(const std::string& command);
  void DoAt(const char* command, Vec2 point);
  void Wait(double seconds);
  Vec2 AnyPoint();
  // The centre of a control; any point when there is none.
  Vec2 AnyControl();
  void CheckErrors();
  void CheckProgress();
  void CheckWayOn();

  Driver& driver_;
  Dice dice_;
  std::ostream* script_;
  int framesPerSecond_ = 60;
  std::pair<int, int> frontier_;
  std::vector<std::string> screen_;
  int actionsOnScreen_ = 0;
  int actionsWithCoinsInFlight_ = 0;
  std::set<std::string> reached_;
  std::set<std::vector<std::string>> drawn_;
};

}  // namespace Lexivo
