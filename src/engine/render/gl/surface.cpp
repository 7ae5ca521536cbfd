#include "engine/render/gl/surface.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
// Keeps graphics drivers loaded. Once one is unloaded, the tables that its globals held are reported as leaks.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace engine::gl {
namespace {

constexpr float kShareOfDisplay = 0.9f;
constexpr char kNoDisplay[] = "there is no display to open a window on";

[[noreturn]] void Fail(const std::string& problem) { throw std::runtime_error(problem + ": " + SDL_GetError()); }

// Asked before SDL is, whose search for a display makes other libraries print complaints of their own.
bool NamesADisplay() { return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER"); }

// Without a display SDL falls back on a driver that shows nothing, which is only right when it was asked for.
bool FellBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

Vec2 FirstWindowSize(Vec2 screen) {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return screen / 2.f;
  return screen * std::min({1.f, kShareOfDisplay * display.w / screen.x, kShareOfDisplay * display.h / screen.y});
}

}  // namespace

std::unique_ptr<Surface> Surface::OnDesktop(const std::string& title, Vec2 screen) {
  if (!NamesADisplay()) throw std::runtime_error(kNoDisplay);
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  std::unique_ptr<Surface> surface(new Surface);
  if (FellBackOnNoDisplay()) throw std::runtime_error(kNoDisplay);
  surface->Open(title, FirstWindowSize(screen));
  return surface;
}

std::unique_ptr<Surface> Surface::Offscreen() {
  // Nobody would read the quit event that SDL makes of an interrupt.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  std::unique_ptr<Surface> surface(new Surface);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
  surface->Open("", Vec2(1));
  return surface;
}

Surface::Surface() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(kNoDisplay);
}

Surface::~Surface() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Surface::Open(const std::string& title, Vec2 size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Unions are drawn by way of the alpha channel.
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                             static_cast<int>(size.y),
                             SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) Fail("cannot open a window");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("OpenGL ES 3 is not available");
}

}  // namespace engine::gl
