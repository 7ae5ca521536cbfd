#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "allocation_counter.h"
#include "engine/render/texture.h"

namespace bench {

// A window 972 pixels high, which is what the game opens on a display of 1080 lines.
inline constexpr float kUsualPixelsPerUnit = 972.f / 1920;

struct FrameSample {
  std::string scene;
  double cpuMs = 0;  // Of the main thread alone, so that other work on the machine counts as little as possible.
  double allocations = 0;
  double drawCalls = 0;
};

// Measures every frame that the next Driver runs, up to the OpenGL calls. That includes gathering the quads, unpacking
// each texture when it is first drawn (the levels that a usual window and a software renderer take), and saving the
// preferences. It must outlive that Driver.
class FrameMeter {
 public:
  FrameMeter();
  FrameMeter(const FrameMeter&) = delete;

  // Runs `action` as part of the next frame.
  void BeforeNextFrame(std::function<void()> action) { pending_ = std::move(action); }
  // The frames since they were last taken.
  std::vector<FrameSample> Take() { return std::exchange(samples_, {}); }

 private:
  void Begin();
  void End();
  void UnpackIfNew(const engine::Texture& texture);

  std::vector<FrameSample> samples_;
  std::vector<std::weak_ptr<const engine::Texture>> unpacked_;
  AllocationCounter allocations_;
  std::function<void()> pending_;
  double startMs_ = 0;
};

}  // namespace bench
