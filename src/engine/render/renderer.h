#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace engine {

// What turns a draw list into pixels.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // Shows the screen in `viewport`, in pixels from the window's bottom left, with black around it.
  virtual void Draw(const DrawList& list, const Rect& viewport) = 0;
  // Draws the screen into an opaque picture instead.
  virtual Bitmap Capture(const DrawList& list, int width, int height) = 0;
};

// Draws nothing, and its captures are black.
class NullBackend : public RenderBackend {
 public:
  void Draw(const DrawList&, const Rect&) override {}
  Bitmap Capture(const DrawList&, int width, int height) override { return Bitmap(width, height, false); }
};

// Main thread only.
namespace Renderer {

// Gathers the quads of every live graphic. The list is valid until the next call.
const DrawList& Collect();
void Draw(const Rect& viewport);
// The screen as it stands, at its logical size times `scale`, as a window of that size shows it. Throws
// std::runtime_error when there is no means of drawing.
Bitmap CaptureScreen(float scale = 1);

// Has the pages of sprites that the screen shows as it stands unpacked on other threads (see UnpackAhead), for a
// window to call as it opens, before the first frame.
void UnpackAheadWhatIsShown();

// Holds until shutdown. While there is none, the first drawing makes an OpenGL one that needs no display.
void SetBackend(std::unique_ptr<RenderBackend> backend);

}  // namespace Renderer
}  // namespace engine
