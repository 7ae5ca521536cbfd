#pragma once

#include "driver/driver.h"

namespace Lexivo {

// Plays the snake game with one finger: looks at what is on the field, and drags the head along a clean way through
// the verse's words.
class SnakePlayer {
 public:
  explicit SnakePlayer(Driver& driver, int framesPerSecond = 60) : driver_(driver), framesPerSecond_(framesPerSecond) {}

  // Each of these runs one frame.
  void Step();
  // Drags towards a lane, counted from 0 at the left, whatever is in it.
  void SteerTo(float lane);
  void Lift();

  // Steps until the run is over, and lifts the finger. Throws after five minutes of play.
  void PlayToTheEnd();
  // The screen point to which Step would move a finger that is down.
  static Vec2 BestFingerPoint();

 private:
  void RunFrame();

  Driver& driver_;
  int framesPerSecond_;
  bool isDown_ = false;
};

}  // namespace Lexivo
