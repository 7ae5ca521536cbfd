#include "meta/wheels/abs_turn_table.h"

#include <algorithm>
#include <cmath>

#include "game/managers.h"

namespace Lexivo {
namespace {

// The slow-down begins with this much left to turn.
constexpr float kWindowStart = 178;
constexpr float kWindowEnd = 168;
constexpr float kApproachRate = 1.2f;  // The part of the remaining angle that a second takes.
constexpr float kRestTolerance = 1;
constexpr char kRestSound[] = "spin_reward";

}  // namespace

float AbsTurnTable::ClampAngle(float angle) { return angle - 360 * std::floor(angle / 360); }

bool AbsTurnTable::CheckReadyCut() const { return RemainingAngle() >= kWindowEnd && RemainingAngle() <= kWindowStart; }

void AbsTurnTable::WhenActivated() {
  state_ = State::Run;
  if (isStopOnOpen) TurnToStop();
}

void AbsTurnTable::WhenDeactivated() {
  CancelTimedCalls();
  if (GameManager::gameSound) GameManager::gameSound->Stop(kRestSound, false);
}

void AbsTurnTable::TurnToStop() {
  if (state_ != State::Run) return;
  state_ = State::Wait2Cut;
  targetAngle_ = GetTargetAngle();
  After(delayToStartWait, [this] { state_ = State::ReadyCut; });
}

void AbsTurnTable::EachFrame() {
  const float step = startSpeed * Clock::DeltaTime();
  switch (state_) {
    case State::Run:
    case State::Wait2Cut:
      return Turn(step);
    case State::ReadyCut:
      return SeekSlowDown(step);
    case State::Cuting:
      return SlowDown();
    case State::Stop:
      return;
  }
}

void AbsTurnTable::SeekSlowDown(float step) {
  // At a low frame rate one step is wider than the window, and might miss it on every turn.
  const bool reachesWindow = step >= ClampAngle(RemainingAngle() - kWindowStart);
  Turn(step);
  if (reachesWindow || CheckReadyCut()) state_ = State::Cuting;
}

void AbsTurnTable::SlowDown() {
  Turn(RemainingAngle() * std::min(1.f, kApproachRate * Clock::DeltaTime()));
  const float remaining = RemainingAngle();
  if (std::min(remaining, 360 - remaining) >= kRestTolerance) return;
  state_ = State::Stop;
  GameManager::gameSound->Play(kRestSound);
  After(delayToWaitFinishCall, [this] { WaitOnFinishCall(); });
}

}  // namespace Lexivo
