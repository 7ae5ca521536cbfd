/*
 * Takes one sample per frame between the driver's two frame hooks. Begin notes the thread's
 * allocation tally and CPU time and runs a waiting action; End collects the draw batches, unpacks
 * the textures it has not met before and files the sample under the active scene. Taking the
 * samples empties their list but not the record of unpacked textures, so a texture that stays
 * alive is charged once.
 */
#include "frame_meter.h"

#include <algorithm>
#include <ctime>

#include "driver/frame_hooks.h"
#include "engine/app/heap.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/pixel_strips.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace bench {
namespace {

// The heap is set as the game has it from its second frame on, before any thread starts.
[[maybe_unused]] const bool heapAsInTheGame = [] {
  engine::Heap::UseOneArena();
  engine::Heap::HandBackLargeBlocks();
  return true;
}();

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void ExpectUsualLevels() {
  engine::ExpectLevels([](const engine::Texture::Shape& shape) {
    return engine::gl::FinestLevelShown(shape, kUsualPixelsPerUnit, false);
  });
}

}  // namespace

FrameMeter::FrameMeter() {
  // As a window's back end says from the start, and before that the window itself.
  ExpectUsualLevels();
  Lexivo::FrameHooks::OnBegin().Subscribe([this] { Begin(); });
  Lexivo::FrameHooks::OnEnd().Subscribe([this] { End(); });
}

void FrameMeter::Begin() {
  ExpectUsualLevels();
  allocations_ = {};
  startMs_ = ThreadCpuMs();
  // The member is emptied before the action runs, so the action runs once and may itself set one
  // for the frame after. The clock is already running, so its cost falls in this frame.
  if (pending_) std::exchange(pending_, {})();
}

void FrameMeter::End() {
  const auto batches = engine::Renderer::Collect().batches();
  // Read before the unpacking below, whose time counts towards the frame but whose allocations do
  // not.
  const auto allocations = static_cast<double>(allocations_.count());
  for (const auto& batch : batches) {
    for (const engine::Texture* texture : batch.textures) {
      if (texture) UnpackIfNew(*texture);
    }
  }
  const double cpuMs = ThreadCpuMs() - startMs_;
  // A union is drawn in two passes.
  const auto drawCalls = std::ssize(batches) + std::ranges::count(batches, true, &engine::DrawList::Batch::isUnion);
  samples_.push_back({engine::Scenes::ActiveName(), cpuMs, allocations, static_cast<double>(drawCalls)});
}

void FrameMeter::UnpackIfNew(const engine::Texture& texture) {
  // A dead texture locks to null and matches nothing, so a new one at the same address still
  // counts as new.
  if (std::ranges::any_of(unpacked_, [&](const auto& known) { return known.lock().get() == &texture; })) return;
  std::erase_if(unpacked_, [](const auto& known) { return known.expired(); });
  unpacked_.push_back(texture.weak_from_this());
  const int firstLevel = engine::gl::FinestLevelShown(texture.shape(), kUsualPixelsPerUnit, false);
  engine::ForEachStrip(texture, firstLevel,
                       [](const engine::PixelStrip& strip) { benchmark::DoNotOptimize(strip.pixels); });
}

}  // namespace bench
