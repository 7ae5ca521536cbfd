// Draws with the real back end, without a display, and looks at the pixels.

#include <GLES3/gl3.h>

#include <filesystem>

#include "engine/core/screen.h"
#include "engine/render/gl/backend.h"
#include "engine/scene/template.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/mask.h"
#include "engine/ui/particle_emitter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Color kBlack{0, 0, 0}, kWhite{1, 1, 1}, kGrey{0.5f, 0.5f, 0.5f};
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// 100 by 100: red up to x = 20, blue from x = 80, and between them green below and white above.
Sprite Flag(Slices slices = {}) {
  Bitmap bitmap(100, 100);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) bitmap.SetPixel(x, y, x < 20 ? kRed : x >= 80 ? kBlue : y < 50 ? kGreen : kWhite);
  }
  const auto texture = Texture::Make({100, 100}, {bitmap.bytes().begin(), bitmap.bytes().end()});
  return Sprite(std::make_shared<Sprite::Data>(Sprite::Data{.size = Vec2(100), .slices = slices, .texture = texture}));
}

class Drawing : public testing_support::EngineTest, public testing::WithParamInterface<gl::Batching> {
 protected:
  struct Spot {
    Vec2 point;  // In canvas units from the centre.
    Color color;
  };

  // Each test runs once for each way of batching. The canvas below is a member and is therefore
  // built before this body sets the back end.
  Drawing() { Renderer::SetBackend(std::make_unique<gl::Backend>(gl::Surface::Offscreen(), GetParam())); }

  Image& Show(Sprite sprite, float width, float height) {
    return canvas.Child("Image").Size(width, height).Add<Image>(std::move(sprite));
  }

  static void Expect(std::initializer_list<Spot> spots, const char* what) {
    const Bitmap shot = Renderer::CaptureScreen();
    for (const auto& [point, color] : spots) {
      // Moves the origin from the centre to the corner of the shot. One canvas unit is taken as
      // one pixel, so the points hold only while the shot has as many pixels as the canvas has
      // units.
      const Color seen = shot.Pixel(point.x + shot.width() / 2, point.y + shot.height() / 2);
      // The tolerance of 0.02 is about 5 steps of 255. The extra parentheses keep the commas
      // within the braces from splitting the macro's arguments.
      EXPECT_THAT((std::array{seen.r, seen.g, seen.b}),
                  testing::Pointwise(testing::FloatNear(0.02f), {color.r, color.g, color.b}))
          << what << " at " << point.x << ", " << point.y;
    }
  }

  Node& canvas = Build("Canvas", [](Node& root) { root.Add<ScreenCanvas>(); });
};

INSTANTIATE_TEST_SUITE_P(Batchings, Drawing, testing::Values(gl::Batching::Whole, gl::Batching::ByTexture));

TEST_P(Drawing, AnImageFitsItsRectangleAsAsked) {
  Image& image = Show(Flag(), 800, 200);
  // Red takes a fifth of the width, here -400 to -240. The height of 200 ends at 100, so 105 is
  // outside.
  Expect({{{-250, 0}, kRed}, {{0, 50}, kWhite}, {{0, -50}, kGreen}, {{250, 0}, kBlue}, {{0, 105}, kBlack}},
         "stretched");
  image.fit = ImageFit::KeepAspect;
  // The square flag is limited by the height of 200, so it reaches from -100 to 100 and leaves the
  // sides empty.
  Expect({{{-105, 0}, kBlack}, {{-95, 0}, kRed}, {{95, 95}, kBlue}}, "aspect kept");
  image.fit = ImageFit::Cover;
  image.node().Size(200, 800);
  // To cover 200 by 800 the flag grows to 800 by 800 and loses its sides. Red ends at -240, so
  // only white and green are left inside.
  Expect({{{-95, 390}, kWhite}, {{95, -390}, kGreen}, {{105, 0}, kBlack}}, "covering");
}

// A later launch takes the shaders from the binaries that the driver gave; one that the driver refuses is built anew.
TEST_P(Drawing, ShadersComeFromTheBinariesThatAnEarlierLaunchKept) {
  Show(Flag(), 800, 200);
  const auto drawsTheFlag = [&](const char* what) { Expect({{{-250, 0}, kRed}, {{250, 0}, kBlue}}, what); };
  drawsTheFlag("compiled");
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  if (formats == 0) GTEST_SKIP() << "The driver gives no binaries, without its shader cache";
  std::vector<std::filesystem::path> kept;
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Path("shaders"))) kept.push_back(entry);
  // The first drawing has to come before the folder is read, since it is what leaves the binaries
  // there.
  ASSERT_FALSE(kept.empty());
  const std::string binary = Files::Read(kept.front()).value();
  // Keeps the file's beginning up to its first zero byte and replaces the rest, so that the file
  // is still taken up but its binary is refused.
  const std::string refused = binary.substr(0, binary.find('\0') + 1) + std::string(64, 'x');
  ASSERT_TRUE(Files::Write(kept.front(), refused));

  // A new back end has no programs yet and has to look in the folder again, as a later launch
  // would.
  Renderer::SetBackend(std::make_unique<gl::Backend>(gl::Surface::Offscreen(), GetParam()));
  drawsTheFlag("from the binaries, one of them refused");
  // The refused file has to be replaced, or later launches would meet it again.
  EXPECT_NE(Files::Read(kept.front()), refused);
}

TEST_P(Drawing, SlicesKeepTheirSizeAndAPillsEndsFollowItsHeight) {
  Image& image = Show(Flag({20, 10, 20, 10}), 800, 200);
  // The side slices keep their width of 20, so red ends at -380. Simple stretching would have
  // carried it to -240.
  Expect({{{-385, 50}, kRed}, {{-370, 50}, kWhite}, {{370, -50}, kGreen}, {{385, 0}, kBlue}}, "sliced");
  image.setSprite(Flag({20, 0, 20, 0}));
  // Without slices above and below, the ends grow with the height: 200 over a flag of 100 doubles
  // them to 40, and red ends at -360.
  Expect({{{-370, 50}, kRed}, {{-350, 50}, kWhite}}, "pill");
  image.node().Size(40, 200);
  // The two ends would need 80 units but have 40, so each is narrowed to 20 and they meet in the
  // middle.
  Expect({{{-15, 0}, kRed}, {{15, 0}, kBlue}, {{25, 0}, kBlack}}, "narrower than its ends");
}

TEST_P(Drawing, AFillUncoversTheImageWithoutSqueezingIt) {
  Image& image = Show(Flag(), 400, 400);
  image.setFillAmount(0.3f);
  // 0.3 of 400 uncovers -200 to -80. Red still ends at -120, as in the full image. Squeezed into
  // the uncovered part it would end at -176, and -130 would be white.
  Expect({{{-130, 50}, kRed}, {{-100, 50}, kWhite}, {{-70, 50}, kBlack}}, "from the left");
  image.fillFrom = FillFrom::Top;
  Expect({{{0, 90}, kWhite}, {{0, 70}, kBlack}}, "from the top");
  image.fillFrom = FillFrom::Clockwise;
  // 0.3 of a turn is 108 degrees, counted from the top. The point (100, -20) lies at about 101
  // degrees and shows, while (100, -50) lies at about 117 and does not. The last point is just
  // short of a full turn.
  Expect({{{10, 190}, kWhite}, {{190, 190}, kBlue}, {{100, -20}, kGreen}, {{100, -50}, kBlack}, {{-10, 99}, kBlack}},
         "clockwise");
}

TEST_P(Drawing, AMaskClipsOnlyItsDescendantsAndOpacityIsInherited) {
  Node& frame = canvas.Child("Frame").At(0, 300).Size(200);
  frame.Add<Mask>();
  frame.setOpacity(0.5f);
  // Far larger than the frame, which spans -100 to 100 across and 200 to 400 upwards. White at the
  // inherited opacity of 0.5 over black gives the grey expected below.
  frame.Child("Inside").Size(1000).Add<Image>(kWhite);
  // A sibling of the frame and outside its rectangle, so neither the mask nor the opacity may
  // touch it.
  Show({}, 100, 100).setColor(kRed);
  Expect({{{95, 395}, kGrey}, {{105, 300}, kBlack}, {{0, 405}, kBlack}, {{0, -300}, kBlack}, {{0, 0}, kRed}}, "masked");
}

TEST_P(Drawing, MoreTexturesThanABatchHoldsEachShowTheirOwnPixels) {
  const Color colors[] = {kRed, kGreen, kBlue, kWhite, kGrey};
  for (int i = 0; i < 5; ++i) {
    Bitmap bitmap(1, 1);
    bitmap.SetPixel(0, 0, colors[i]);
    // Each dot is decoded from a picture of its own and so brings its own texture. At 80 wide and
    // 100 apart the dots do not overlap.
    Show(Sprite::FromEncoded("dot", bitmap.EncodePng()), 80, 80).node().At(i * 100, 0);
  }
  EXPECT_EQ(Renderer::Collect().batches().size(), 2u);
  Expect({{{0, 0}, kRed}, {{100, 0}, kGreen}, {{200, 0}, kBlue}, {{300, 0}, kWhite}, {{400, 0}, kGrey}}, "textures");
}

TEST_P(Drawing, ATranslucentLineIsRoundAndEvenWhereItOverlapsItself) {
  auto& line = canvas.Child("Line").Add<LineRenderer>();
  line.width = 100;
  line.setAlpha(0.5f);
  // The last stretch crosses the first at the centre. Blended twice, that spot would be 0.75
  // instead of 0.5.
  for (Vec2 point : {Vec2(-300, 0), Vec2(300, 0), Vec2(0, 300), Vec2(0, -300)}) {
    line.points.emplace_back(point * Screen::CanvasUnit(), 0);
  }
  // Half the width is 50, so 46 is inside and 53 outside. The round end reaches -350 on the axis,
  // but (-345, 45) is about 64 from the end point at -300 and stays black, where a square end
  // would cover it.
  Expect({{{-200, 46}, kGrey},
          {{-200, 53}, kBlack},
          {{0, 0}, kGrey},
          {{290, 0}, kGrey},
          {{-345, 0}, kGrey},
          {{-345, 45}, kBlack}},
         "line");
}

TEST_P(Drawing, ParticlesFlyAndDieOut) {
  // Both ends of each range are equal, which takes chance out of the flight: 600 units a second
  // upwards for half a second is 300.
  auto& emitter = canvas.Child("Sparks").Add<ParticleEmitter>(ParticleStyle{
      .colors = {kRed}, .burst = 3, .lifetime{1, 1}, .speed{600, 600}, .direction{90, 90}, .size{120, 120}});
  emitter.Play();
  Wait(0.5);
  Expect({{{0, 300}, kRed}, {{0, 0}, kBlack}}, "half way");
  // 1.1 seconds have now passed, more than the lifetime of 1.
  Wait(0.6);
  EXPECT_FALSE(emitter.isPlaying());
}

}  // namespace
}  // namespace engine
