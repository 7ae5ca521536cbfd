// What a frame costs the engine. The budget for TweeningFrame is 0.5 ms and 4 draw calls; StillFrame must neither
// allocate nor lay out.

#include "allocation_counter.h"
#include "engine/app/application.h"
#include "engine/core/screen.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/pixel_strips.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "support/temp_dir.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kImages = 1000;
constexpr int kImagesPerLabel = 10;
constexpr int kColumns = 25;
constexpr double kFrameSeconds = 1.0 / 60;

// Tells how often layout has asked it for its size.
class CountingLabel : public Label {
 public:
  CountingLabel(std::string text, int& measurings) : Label(std::move(text), {.size = 34}), measurings_(measurings) {}

  float PreferredLength(Axis axis) override {
    ++measurings_;
    return Label::PreferredLength(axis);
  }

 private:
  int& measurings_;
};

// A running engine that shows a backdrop, 1,000 images and, mixed in among them, 100 outlined labels.
class CrowdedScreen {
 public:
  explicit CrowdedScreen(bool tweening) {
    Build("Canvas", [&](Node& root) {
      root.Add<ScreenCanvas>();
      root.Child("Backdrop").Stretch().Add<Image>("backdrop_dawn").fit = ImageFit::Cover;
      for (int i = 0; i < kImages; ++i) AddPiece(root, i, tweening);
    });
    for (int i = 0; i < 3; ++i) RunFrame();
    measurings = 0;
  }

  void RunFrame() { application_.RunFrame(kFrameSeconds, collect_); }

  int measurings = 0;
  std::size_t drawCalls = 0;

 private:
  void AddPiece(Node& root, int index, bool tweening) {
    constexpr const char* kSprites[] = {"coin", "bell", "bulb", "book"};
    const Vec2 place = Vec2(index % kColumns, index / kColumns) * 42.f - Vec2(500, 820);
    auto& image = root.Child("Image").At(place.x, place.y).Size(40).Add<Image>(kSprites[index % std::size(kSprites)]);
    if (tweening) Animate(image).Move(place + Vec2(30), 0.7f).Loops(kForever, Loop::Yoyo);
    if (index % kImagesPerLabel != 0) return;
    Node& caption = root.Child("Label").At(place.x, place.y).Size(200, 50);
    caption.Add<CountingLabel>("Level " + std::to_string(index), measurings).outline.width = 3;
    caption.Add<SizeFitter>();
  }

  testing_support::TempDir dataDir_;
  Application application_{{.dataDir = dataDir_.path(), .seed = 1, .simulatedNow = DateTime()}};
  Action collect_ = [this] { drawCalls = Renderer::Collect().batches().size(); };
};

// Everything up to the OpenGL calls.
void Frame(benchmark::State& state, bool tweening) {
  CrowdedScreen screen(tweening);
  const AllocationCounter allocations;
  for (auto _ : state) screen.RunFrame();
  allocations.Report(state);
  state.counters["draw_calls"] = screen.drawCalls;
  state.counters["layouts"] = screen.measurings;
}

void TweeningFrame(benchmark::State& state) { Frame(state, true); }
BENCHMARK(TweeningFrame)->Unit(benchmark::kMicrosecond);

void StillFrame(benchmark::State& state) { Frame(state, false); }
BENCHMARK(StillFrame)->Unit(benchmark::kMicrosecond);

// Drawing the full screen with this machine's OpenGL and reading it back.
void Capture(benchmark::State& state) {
  CrowdedScreen screen(false);
  Renderer::CaptureScreen();
  for (auto _ : state) benchmark::DoNotOptimize(Renderer::CaptureScreen());
}
BENCHMARK(Capture)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading and unpacking the page that a sprite is on, as its first drawing does, in a window of the argument's height.
void LoadPage(benchmark::State& state, const char* name) {
  const Sprite sprite = Sprite::Find(name);
  const float pixelsPerUnit = static_cast<float>(state.range(0)) / Screen::kReferenceSize.y;
  const int firstLevel = gl::FinestLevelShown(sprite.texture()->shape(), pixelsPerUnit, false);
  for (auto _ : state) {
    ForEachStrip(*sprite.texture(), firstLevel,
                 [](const PixelStrip& strip) { benchmark::DoNotOptimize(strip.pixels); });
  }
}
BENCHMARK_CAPTURE(LoadPage, backdrop, "backdrop_dawn")->Arg(1920)->Arg(972)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadPage, atlas, "card")->Arg(1920)->Arg(972)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
