/*
 * Keeps the frame times, which Advance moves, and the calendar clock, which follows the system
 * until Simulate switches it to stored values. Only the simulated fields are atomic, since the
 * calendar may be read from any thread.
 */
#include "engine/core/clock.h"

#include <atomic>
#include <cmath>
#include <ctime>

#include "engine/core/static.h"

namespace engine::Clock {
namespace {

using std::chrono::milliseconds;

struct State {
  double time = 0;
  double realTime = 0;
  float deltaTime = 0;
  std::int64_t frames = 0;
  std::atomic<bool> simulated = false;
  std::atomic<std::int64_t> simulatedMicroseconds = 0;  // UTC.
  std::atomic<std::int64_t> simulatedZoneSeconds = 0;
};
Static<State> state;

// How far the wall clock is ahead of UTC at that moment.
std::chrono::seconds ZoneOffset(UtcTime at) {
  if (state->simulated) return std::chrono::seconds(state->simulatedZoneSeconds);
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
  std::tm local{};
  localtime_r(&seconds, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

double Time() { return state->time; }
float DeltaTime() { return state->deltaTime; }
double RealTime() { return state->realTime; }
std::int64_t FrameCount() { return state->frames; }

UtcTime UtcNow() {
  if (state->simulated) return UtcTime(milliseconds(state->simulatedMicroseconds / 1000));
  return std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
}

DateTime Now() { return ToLocal(UtcNow()); }
DateTime ToLocal(UtcTime time) { return DateTime(time.time_since_epoch() + ZoneOffset(time)); }

UtcTime ToUtc(DateTime time) {
  const UtcTime guess(time.time_since_epoch());
  // The offset is looked up twice for times near a zone change. Say the zone goes from +1 to +2
  // hours at 01:00 UTC: local 01:30 first gives +2 and 23:30 UTC, where the offset is +1, so the
  // answer is 00:30 UTC.
  return guess - ZoneOffset(guess - ZoneOffset(guess));
}

void Simulate(DateTime now, std::chrono::minutes zone) {
  state->simulatedZoneSeconds = std::chrono::seconds(zone).count();
  state->simulatedMicroseconds = time_point_cast<std::chrono::microseconds>(now - zone).time_since_epoch().count();
  // Set last, so that a thread that sees it also sees the start and zone.
  state->simulated = true;
}

void Advance(float gameSeconds, double realSeconds) {
  state->deltaTime = gameSeconds;
  state->time += gameSeconds;
  state->realTime += realSeconds;
  // A frame of 1/60 s adds 16667 microseconds; rounding to milliseconds would add 17 and drift.
  state->simulatedMicroseconds += std::llround(realSeconds * 1e6);
  ++state->frames;
}

}  // namespace engine::Clock
