// The real program against a bare window of the same size, launched in turns. It may take 1.5 times as long to its
// first frame, and 1.8 times the memory. It needs a display; xvfb-run gives one.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "driver/driver.h"
#include "statistics.h"
#include "support/temp_dir.h"

namespace bench {
namespace {

constexpr int kLaunches = 9;
// Enough to get through loading and well into the scene after it.
constexpr int kFramesForMemory = 400;

struct Reading {
  int width = 0;
  int height = 0;
  double wallMs = 0;
  double cpuMs = 0;  // Of all threads.
  double peakMb = 0;
};

std::string Beside(const char* file) { return std::filesystem::read_symlink("/proc/self/exe").replace_filename(file); }

// The shell takes the paths from the environment, so that they need no quoting.
Reading Probe(const char* program, const std::string& arguments, int frames) {
  setenv("PROBE_PROGRAM", Beside(program).c_str(), 1);
  setenv("PROBE_LIBRARY", Beside(PROBE).c_str(), 1);
  const std::string command =
      fmt::format(R"(SDL_AUDIODRIVER=dummy PROBE_FRAMES={} LD_PRELOAD="$PROBE_LIBRARY" exec "$PROBE_PROGRAM" {})",
                  frames, arguments);
  const std::chrono::duration<double, std::milli> start = std::chrono::steady_clock::now().time_since_epoch();
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(popen(command.c_str(), "r"), pclose);
  Reading read;
  for (char line[256]; output && std::fgets(line, sizeof line, output.get());) {
    double nowMs = 0, peakKb = 0;
    if (std::sscanf(line, "probe %d %d %lf %lf %lf", &read.width, &read.height, &nowMs, &read.cpuMs, &peakKb) != 5)
      continue;
    read.wallMs = nowMs - start.count();
    read.peakMb = peakKb / 1024;
    return read;
  }
  throw std::runtime_error(fmt::format("{} ended before frame {}", program, frames));
}

// Launches both programs, the game on the save of a player who comes back to the home scene.
class Contest {
 public:
  Contest() {
    Lexivo::Driver({.dataDir = dataDir_.path(), .prefs = {{"IS_CCPA_ACCEPTED", 1}, {"UNLOCK_SECTION_INDEX", 10}}})
        .Wait(6);
    setenv("PROBE_DATA", std::string(dataDir_.path()).c_str(), 1);
  }

  void Run(int frames) {
    game_.push_back(Probe(GAME, R"(--data-dir "$PROBE_DATA")", frames));
    bare_.push_back(Probe(BARE_WINDOW, fmt::format("{} {}", game_.back().width, game_.back().height), frames));
  }

  void Report(benchmark::State& state, const std::string& name, double Reading::*field) const {
    const double game = Percentile(game_, field, 50), bare = Percentile(bare_, field, 50);
    state.counters[name + "_game"] = game;
    state.counters[name + "_bare"] = bare;
    state.counters[name + "_ratio"] = game / bare;
    state.SetLabel(fmt::format("{}x{}", game_.back().width, game_.back().height));
  }

 private:
  testing_support::TempDir dataDir_;
  std::vector<Reading> game_, bare_;
};

void FirstFrame(benchmark::State& state) try {
  Contest contest;
  for (auto _ : state) contest.Run(1);
  contest.Report(state, "wall_ms", &Reading::wallMs);
  contest.Report(state, "cpu_ms", &Reading::cpuMs);
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(FirstFrame)->Iterations(kLaunches)->Unit(benchmark::kMillisecond);

void PeakMemory(benchmark::State& state) try {
  Contest contest;
  for (auto _ : state) contest.Run(kFramesForMemory);
  contest.Report(state, "mb", &Reading::peakMb);
} catch (const std::exception& error) {
  state.SkipWithError(error.what());
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
