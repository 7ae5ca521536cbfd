#pragma once

#include <chrono>

namespace engine {

// Keeps a real-time loop to a frame rate, and measures its frames.
class FramePacer {
 public:
  // The seconds since the last call.
  double Lap();
  // Sleeps until the next frame is due. Time spent waiting for the display counts towards it.
  void WaitForNextFrame(int framesPerSecond);

 private:
  using Time = std::chrono::steady_clock;

  Time::time_point lapStart_ = Time::now();
  Time::time_point due_ = lapStart_;
};

}  // namespace engine
