#pragma once

#include "framework/singleton/singleton.h"

namespace Lexivo {

// Measures how long the player spends on the frontier level, leaving out dialogs and pauses and adding up launches.
class LevelPassTime : public Singleton<LevelPassTime> {
 public:
  enum class State { None, Timing, Paused, Stop };
  static constexpr std::string_view LEVEL_PASS_TIME = "LEVEL_PASS_TIME";

  LevelPassTime();

  // These three answer whether they acted.
  bool TimingInGameStart();
  bool TimingStart();
  bool TimingPause();
  void TimingLeaveGameScene();
  // The total in milliseconds, which starts again from zero; -1 when nothing was being timed.
  int TimingStop();

  // The seconds of the spans that have ended.
  float time() const { return time_; }
  void setTime(float seconds);
  State state() const { return state_; }

 private:
  bool IsLevelInPlay() const;
  float SpanSoFar() const;

  float time_;
  double timeStart_ = 0;
  State state_ = State::None;
  bool isInGameScene_ = false;
};

}  // namespace Lexivo
