#pragma once

#include "framework/prelude.h"

namespace Lexivo {

// Spins its node, a wheel of six segments, and brings it to rest on a drawn one. Angles are degrees, counter-clockwise.
class AbsTurnTable : public Component {
 public:
  enum class State { Run, Wait2Cut, ReadyCut, Cuting, Stop };

  static constexpr int kSegments = 6;
  // Segment k is at the pointer when the wheel has turned by k times this.
  static constexpr float kSegmentAngle = 360.f / kSegments;

  // Draws the outcome and starts the stop. Ignored unless the wheel runs freely.
  void TurnToStop();
  // Whether the wheel is where its slow-down begins.
  bool CheckReadyCut() const;
  // Into the range from 0 to 360.
  static float ClampAngle(float angle);
  State state() const { return state_; }

  void WhenActivated() override;
  void EachFrame() override;
  void WhenDeactivated() override;

  float startSpeed = 300;         // Degrees a second.
  float delayToStartWait = 0.5f;  // Seconds from TurnToStop until it may slow down.
  bool isStopOnOpen = false;

 protected:
  // Draws the outcome.
  virtual float GetTargetAngle() = 0;
  // Reports it.
  virtual void WaitOnFinishCall() {}

  float delayToWaitFinishCall = 0.1f;

 private:
  float RemainingAngle() const { return ClampAngle(targetAngle_ - node().localRotation().z); }
  void Turn(float degrees) { node().Turned(ClampAngle(node().localRotation().z + degrees)); }
  void SeekSlowDown(float step);
  void SlowDown();

  State state_ = State::Run;
  float targetAngle_ = 0;
};

}  // namespace Lexivo
