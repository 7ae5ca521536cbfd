#include "engine/app/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/app/frame_pacer.h"
#include "engine/app/heap.h"
#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/gl/backend.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_catalog.h"

namespace engine {
namespace {

constexpr int kSmallestSide = 200;
// While paused, how often to look whether another thread has asked to quit.
constexpr int kPausedWakeMilliseconds = 500;

class Window {
 public:
  Window(Application& application, const WindowOptions& options);
  Window(const Window&) = delete;
  ~Window() { Renderer::SetBackend(nullptr); }

  void Run(std::optional<int> frames);

 private:
  void SetIcon(const std::string& sprite);
  void Sleep();
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  void HandlePointer(const SDL_Event& event);
  void SetPaused(bool paused);
  Vec2 PixelSize() const;
  Vec2 ToScreen(int x, int y) const;
  void Draw() const { Renderer::Draw(FitViewport(Screen::Size(), PixelSize())); }

  Application& application_;
  SDL_Window* window_;    // Owned by the renderer's back end.
  gl::Backend* backend_;  // Owned by the renderer.
  FramePacer pacer_;
};

Window::Window(Application& application, const WindowOptions& options) : application_(application) {
  Renderer::SetBackend(nullptr);
  // SDL reports the first finger as the mouse. The click that brings the window forward only resumes the game.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "0");
  auto surface = gl::Surface::OnDesktop(options.title, Screen::Size());
  window_ = surface->window();
  auto backend = std::make_unique<gl::Backend>(std::move(surface));
  backend_ = backend.get();
  Renderer::SetBackend(std::move(backend));

  backend_->Expect(FitViewport(Screen::Size(), PixelSize()));
  // The first scene is built by now, and the pages that it shows are unpacked on other threads while the window opens.
  Renderer::UnpackAheadWhatIsShown();
  SetIcon(options.iconSprite);
  SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
  SDL_ShowWindow(window_);
  SDL_GL_SetSwapInterval(1);
}

void Window::Run(std::optional<int> frames) {
  const Action draw = [this] { Draw(); };
  pacer_.Lap();
  for (int shown = 0; !frames || shown < *frames;) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (Application::IsQuitting()) return;
    if (Application::IsPaused()) {
      Sleep();
      continue;
    }
    application_.RunFrame(pacer_.Lap(), draw);
    SDL_GL_SwapWindow(window_);
    // The shaders that the first picture does not need are built while it stands, and the sound device is opened:
    // the first scene is silent.
    if (shown == 0) {
      Heap::HandBackLargeBlocks();
      backend_->WarmUp();
      Audio::OpenDevice();
    }
    pacer_.WaitForNextFrame(Application::TargetFrameRate());
    ++shown;
  }
}

void Window::SetIcon(const std::string& sprite) {
  std::optional<Bitmap> icon = ReadSpritePixels(sprite);
  if (!icon) return;
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(icon->bytes().data(), icon->width(), icon->height(), 32,
                                                           icon->width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, pixels);
  SDL_FreeSurface(pixels);
}

void Window::Sleep() {
  SDL_WaitEventTimeout(nullptr, kPausedWakeMilliseconds);
  application_.RunFrame(pacer_.Lap());
}

void Window::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return Application::Quit();
  if (event.type == SDL_WINDOWEVENT) return HandleWindow(event.window);
  if (Application::IsPaused()) return;
  if (event.type == SDL_KEYDOWN) return HandleKey(event.key);
  if (event.type == SDL_TEXTINPUT) return Input::FeedText(event.text.text);
  HandlePointer(event);
}

void Window::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetPaused(true);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return SetPaused(false);
    case SDL_WINDOWEVENT_RESTORED:
      if (SDL_GetKeyboardFocus() == window_) SetPaused(false);
      return;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (!Application::IsPaused()) return;
      Draw();
      return SDL_GL_SwapWindow(window_);
  }
}

void Window::HandleKey(const SDL_KeyboardEvent& event) {
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      if (!event.repeat) Input::FeedBack();
      return;
    case SDLK_BACKSPACE:
      return Input::FeedText("\b");
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Input::FeedText("\n");
  }
}

void Window::HandlePointer(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      const Vec2 point = ToScreen(event.button.x, event.button.y);
      const bool onScreen = Rect{Vec2(0), Screen::Size()}.Contains(point);
      if (event.button.button == SDL_BUTTON_LEFT && onScreen) Input::FeedDown(point);
      return;
    }
    case SDL_MOUSEMOTION:
      return Input::FeedMove(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::FeedUp();
      return;
    case SDL_MOUSEWHEEL:
      return Input::FeedWheel(event.wheel.preciseY, ToScreen(event.wheel.mouseX, event.wheel.mouseY));
  }
}

void Window::SetPaused(bool paused) {
  // The time away has passed by the time that the game hears of its return.
  if (Application::IsPaused()) application_.RunFrame(pacer_.Lap());
  application_.SetPaused(paused);
}

Vec2 Window::PixelSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return Vec2(width, height);
}

// Events count from the top left, in points that on a dense display are larger than pixels.
Vec2 Window::ToScreen(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const Vec2 pixel = Vec2((x + 0.5f) / width, 1 - (y + 0.5f) / height) * PixelSize();
  const Rect viewport = FitViewport(Screen::Size(), PixelSize());
  return (pixel - viewport.min) / viewport.size() * Screen::Size();
}

}  // namespace

void RunInWindow(Application& application, const WindowOptions& options) {
  application.LoadFirstScene();
  Window window(application, options);
  window.Run(options.frames);
}

Rect FitViewport(Vec2 screen, Vec2 window) {
  const Vec2 exact = screen * std::min(window.x / screen.x, window.y / screen.y);
  Rect viewport;
  for (int axis : {0, 1}) {
    // A bar of a single pixel looks like a flaw, and stretching by as much does not show.
    const float bar = std::floor(std::max(window[axis] - exact[axis], 0.f) / 2);
    viewport.min[axis] = bar;
    viewport.max[axis] = std::max(window[axis] - bar, bar + 1);
  }
  return viewport;
}

}  // namespace engine
