// Preloaded into an SDL program, it ends the program once PROBE_FRAMES frames are on the screen, and prints
// "probe WIDTH HEIGHT STEADY_CLOCK_MS CPU_MS PEAK_KB". The programs that are compared need no code for it.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Not getrusage, whose peak starts at that of the parent process.
long PeakKilobytes() {
  long peak = 0;
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return peak;
  for (char line[256]; !peak && std::fgets(line, sizeof line, status);) std::sscanf(line, "VmHWM: %ld", &peak);
  std::fclose(status);
  return peak;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static int framesLeft = SDL_getenv("PROBE_FRAMES") ? std::atoi(SDL_getenv("PROBE_FRAMES")) : 1;
  swap(window);
  if (--framesLeft > 0) return;
  glFinish();
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  std::printf("probe %d %d %f %f %ld\n", width, height, Milliseconds(CLOCK_MONOTONIC),
              Milliseconds(CLOCK_PROCESS_CPUTIME_ID), PeakKilobytes());
  std::fflush(stdout);
  std::_Exit(0);
}
