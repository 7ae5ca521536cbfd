#pragma once

#include <optional>
#include <string>

#include "engine/core/geometry.h"

namespace engine {

class Application;

struct WindowOptions {
  std::string title;
  std::string iconSprite = "app_icon";
  std::optional<int> frames;  // Returns after this many.
};

// Shows the application in a desktop window and runs it in real time until it quits or the window is closed.
// Throws std::runtime_error, with a one-line message, when no window can be opened.
void RunInWindow(Application& application, const WindowOptions& options);

// The largest rectangle of whole pixels with the shape of `screen` in the middle of a window.
Rect FitViewport(Vec2 screen, Vec2 window);

}  // namespace engine
