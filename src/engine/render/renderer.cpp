/*
 * Gathers what the scene shows into one DrawList and passes it to the current back end, to be
 * drawn in a viewport or captured as a bitmap. Every entry point that needs the list calls
 * Collect, which rebuilds the shared one, so a returned reference shows the new contents after the
 * next call.
 */
#include "engine/render/renderer.h"

#include <cmath>

#include "engine/core/console.h"
#include "engine/core/screen.h"
#include "engine/core/static.h"
#include "engine/render/gl/backend.h"
#include "engine/render/pixel_strips.h"
#include "engine/ui/draw_order.h"

namespace engine::Renderer {
namespace {

struct State {
  DrawList list;
  // Held until the next frame, so that a backdrop which two scenes share is not unpacked again between them.
  std::vector<std::shared_ptr<const Texture>> lastDrawn;
  std::unique_ptr<RenderBackend> backend;
};
Static<State> state;

// Without a back end set, or after SetBackend was given null, an offscreen one is made on first
// use.
RenderBackend& CurrentBackend() {
  if (!state->backend) state->backend = std::make_unique<gl::Backend>(gl::Surface::Offscreen());
  return *state->backend;
}

// Batches hold plain pointers, so these references also keep the textures alive until the next
// Collect.
void HoldTextures(const DrawList& list) {
  state->lastDrawn.clear();
  for (const DrawList::Batch& batch : list.batches()) {
    for (const Texture* texture : batch.textures) {
      if (texture) state->lastDrawn.push_back(texture->shared_from_this());
    }
  }
}

}  // namespace

const DrawList& Collect() {
  DrawList& list = state->list;
  list.Clear();
  const Mask* mask = nullptr;
  bool clippedAway = false;
  for (const DrawEntry& entry : DrawOrder()) {
    if (!entry.graphic) continue;
    if (entry.mask != mask) {
      mask = entry.mask;
      const std::optional<Rect> clip = mask ? std::optional(ClipRect(*mask)) : std::nullopt;
      // A mask without area hides its entries, so they are skipped until the mask changes.
      clippedAway = clip && (clip->size().x <= 0 || clip->size().y <= 0);
      list.SetClip(clip);
    }
    if (!clippedAway) Guarded([&] { entry.graphic->Draw(list); });
  }
  HoldTextures(list);
  return list;
}

void Draw(const Rect& viewport) { CurrentBackend().Draw(Collect(), viewport); }

Bitmap CaptureScreen(float scale) {
  const Vec2 size = Screen::Size() * scale;
  // Rounds to whole pixels: 1001 at a scale of 0.5 gives 501.
  return CurrentBackend().Capture(Collect(), static_cast<int>(std::lround(size.x)),
                                  static_cast<int>(std::lround(size.y)));
}

void UnpackAheadWhatIsShown() {
  for (const DrawList::Batch& batch : Collect().batches()) {
    for (const Texture* texture : batch.textures) {
      if (texture) UnpackAhead(*texture);
    }
  }
}

void SetBackend(std::unique_ptr<RenderBackend> backend) { state->backend = std::move(backend); }

}  // namespace engine::Renderer
