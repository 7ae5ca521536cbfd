#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"

struct SDL_Window;

namespace engine::gl {

// A window with a current OpenGL ES 3 context. One at a time. Making one throws std::runtime_error, with a one-line
// message, when it cannot be done.
class Surface {
 public:
  // Resizable, in the shape of `screen` and as large as suits the display. It is hidden until shown.
  static std::unique_ptr<Surface> OnDesktop(const std::string& title, Vec2 screen);
  // Needs no display.
  static std::unique_ptr<Surface> Offscreen();

  Surface(const Surface&) = delete;
  ~Surface();

  SDL_Window* window() const { return window_; }

 private:
  Surface();
  void Open(const std::string& title, Vec2 size);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine::gl
