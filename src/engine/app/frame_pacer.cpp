#include "engine/app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

double FramePacer::Lap() {
  const Time::time_point now = Time::now();
  return std::chrono::duration<double>(now - std::exchange(lapStart_, now)).count();
}

void FramePacer::WaitForNextFrame(int framesPerSecond) {
  if (framesPerSecond <= 0) return;
  // A late frame moves the schedule: hurrying to catch up would show as a stutter.
  due_ = std::max(due_ + Time::duration(std::chrono::seconds(1)) / framesPerSecond, Time::now());
  std::this_thread::sleep_until(due_);
}

}  // namespace engine
