#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// A date and time of day as the player's wall clock shows it.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

// Every time that the game reads. Spans are in seconds.
namespace Clock {

inline constexpr float kFixedStep = 0.02f;

// Game time since the launch. It stands still while the application is paused.
double Time();
// The game time that this frame covers.
float DeltaTime();
// Time since the launch, pauses included, as of the start of this frame.
double RealTime();
std::int64_t FrameCount();

// The calendar clock. Any thread may read it.
DateTime Now();
UtcTime UtcNow();
DateTime ToLocal(UtcTime time);
UtcTime ToUtc(DateTime time);

// From now on the calendar clock starts at `now`, moves only with the frames, and its zone is `zone` ahead of UTC.
void Simulate(DateTime now, std::chrono::minutes zone = {});
// For the frame loop: starts a frame that covers these spans.
void Advance(float gameSeconds, double realSeconds);

}  // namespace Clock
}  // namespace engine
