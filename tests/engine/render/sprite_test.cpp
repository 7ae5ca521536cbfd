/*
 * Checks sprites from the package to the levels of detail that a back end takes: their size and
 * pixels, how long a texture lives, and how its page is handed over in strips. Two tests at the
 * end need no engine and cover the encoding of bitmaps and the bars around the picture. Several
 * cases use "backdrop_dawn" because its texture goes with its last handle, which makes loading and
 * freeing visible.
 */
#include "engine/app/window.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/pixel_strips.h"
#include "engine/render/sprite_catalog.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Sprites = testing_support::EngineTest;

TEST_F(Sprites, ComeFromThePackageWithTheirSizeAndPixels) {
  EXPECT_EQ(Sprite::Find("app_icon").size(), Vec2(256));
  EXPECT_NE(Sprite::Find("card").slices(), Slices{});
  const std::optional<Bitmap> coin = ReadSpritePixels("coin");
  ASSERT_TRUE(coin);
  const Color middle = coin->Sample(0.5f, 0.5f);
  EXPECT_EQ(middle.a, 1);
  EXPECT_GT(middle.r, middle.b);
  // The corner lies outside the coin and has to be nearly transparent.
  EXPECT_LT(coin->Pixel(0, 0).a, 0.1f);
}

TEST_F(Sprites, AnUnknownNameIsReported) {
  EXPECT_FALSE(Image("no_such_sprite").sprite());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no_such_sprite")));
}

TEST_F(Sprites, ABackdropIsFreedWithItsLastHandle) {
  Sprite backdrop = Sprite::Find("backdrop_dawn");
  // A weak pointer watches the texture without keeping it alive.
  const std::weak_ptr<const Texture> texture = backdrop.texture()->weak_from_this();
  // The second handle lives only to the end of this statement, so clearing the first one below
  // really drops the last.
  EXPECT_EQ(Sprite::Find("backdrop_dawn"), backdrop);
  backdrop = {};
  EXPECT_TRUE(texture.expired());
}

TEST_F(Sprites, TheStripsOfAPageMakeUpItsLevelsFromTheFirstAskedFor) {
  const Sprite sprite = Sprite::Find("logo");
  const Texture& page = *sprite.texture();
  const Texture::Shape& shape = page.shape();
  std::vector<std::uint8_t> whole;
  // The levels lie one after another, the finest first, with 4 bytes a pixel.
  page.WithPixels([&](const std::uint8_t* pixels) { whole.assign(pixels, pixels + shape.ByteCount()); });
  for (int firstLevel : {0, 1}) {
    std::vector<std::uint8_t> joined;
    std::vector<int> rows(shape.levels);
    ForEachStrip(page, firstLevel, [&](const PixelStrip& strip) {
      EXPECT_GE(strip.level, firstLevel);
      // rows keeps the row at which the next strip of each level has to begin. The exchange
      // returns that row for the comparison and stores the end of this strip, so a gap, an overlap
      // or a wrong order fails.
      EXPECT_EQ(strip.top, std::exchange(rows[strip.level], strip.top + strip.height));
      joined.insert(joined.end(), strip.pixels, strip.pixels + strip.width * strip.height * 4);
    });
    // Each level has half the height of the one before, so the last is halved levels - 1 times.
    // Reaching it shows that the final strip was not left out.
    EXPECT_EQ(rows.back(), shape.height >> (shape.levels - 1));
    // Starting at level 1 leaves out all of level 0: a page of 64 by 64 would skip 16384 bytes.
    const std::size_t skipped = firstLevel ? std::size_t{4} * shape.width * shape.height : 0;
    EXPECT_TRUE(std::equal(joined.begin(), joined.end(), whole.begin() + skipped, whole.end()));
  }
}

// Whichever levels the back end said it would take, and whichever it then asks for.
TEST_F(Sprites, APageUnpackedAheadHandsOverTheSamePixels) {
  const auto pixelsOf = [](const Sprite& sprite, int firstLevel) {
    std::vector<std::uint8_t> joined;
    ForEachStrip(*sprite.texture(), firstLevel, [&](const PixelStrip& strip) {
      joined.insert(joined.end(), strip.pixels, strip.pixels + std::size_t{4} * strip.width * strip.height);
    });
    return joined;
  };
  // A backdrop's page ends with its last handle, so each Find below unpacks it anew.
  for (int firstLevel : {0, 1}) {
    // Read without unpacking ahead, as the measure for both rounds below.
    const std::vector<std::uint8_t> expected = pixelsOf(Sprite::Find("backdrop_dawn"), firstLevel);
    for (int ahead : {0, 1}) {
      // Where ahead and firstLevel differ, the prepared levels are not the ones asked for, and the
      // pixels still have to be right.
      ExpectLevels([ahead](const Texture::Shape&) { return ahead; });
      const Sprite backdrop = Sprite::Find("backdrop_dawn");
      backdrop.UnpackAhead();
      EXPECT_EQ(pixelsOf(backdrop, firstLevel), expected) << "level " << firstLevel << ", ahead " << ahead;
    }
  }
}

TEST_F(Sprites, AWindowLeavesOutTheLevelsThatItNeverShows) {
  const Texture::Shape atlas = Sprite::Find("card").texture()->shape();
  const Texture::Shape backdrop = Sprite::Find("backdrop_dawn").texture()->shape();
  const Texture::Shape soft = Sprite::Find("glow").texture()->shape();
  // The scales below compare directly with the atlas only while it has one texel to a unit.
  EXPECT_EQ(atlas.texelsPerUnit, 1);
  EXPECT_EQ(backdrop.levels, 2);
  struct Case {
    Texture::Shape shape;
    float pixelsPerUnit;
    bool blendLevels;
    int finest;
  };
  // 972 over 1920 is about 0.506 pixels a unit. Level 1 of the atlas has 0.5 texels a unit and
  // counts as fine enough, but blending between levels still needs level 0. At 0.25 two halvings
  // fit, and at 0.01 the result stops at level 3. A shape given nothing but its size stays at
  // level 0.
  const Case cases[] = {
      {atlas, 1, false, 0},           {atlas, 972.f / 1920, false, 1}, {atlas, 972.f / 1920, true, 0},
      {atlas, 0.25f, false, 2},       {atlas, 0.01f, false, 3},        {backdrop, 972.f / 1920, false, 1},
      {soft, 972.f / 1920, false, 0}, {{64, 64}, 0.1f, false, 0},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(gl::FinestLevelShown(each.shape, each.pixelsPerUnit, each.blendLevels), each.finest)
        << each.shape.width << " at " << each.pixelsPerUnit;
  }
}

TEST(Bitmaps, SurviveBothEncodingsTheRightWayUp) {
  Bitmap bitmap(32, 16);
  // Fills rows 0 to 7, the lower half, with red. The rows checked below, 1 and 14, lie well away
  // from the border, where JPEG may blur, and a picture turned upside down would swap them.
  for (int i = 0; i < 32 * 8; ++i) bitmap.SetPixel(i % 32, i / 32, {1, 0, 0});
  for (const std::string& encoded : {bitmap.EncodePng(), bitmap.EncodeJpeg()}) {
    const std::optional<Bitmap> decoded = Bitmap::Decode(encoded);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 32);
    EXPECT_NEAR(decoded->Pixel(5, 1).r, 1, 0.05);
    EXPECT_NEAR(decoded->Pixel(5, 14).r, 0, 0.05);
    // Thirty bytes are only a beginning, and a picture cut short must not pass as decoded.
    EXPECT_FALSE(Bitmap::Decode(encoded.substr(0, 30)));
  }
  EXPECT_FALSE(Sprite::FromEncoded("text", "not a picture"));
}

TEST(Viewport, KeepsTheScreensShapeBetweenBars) {
  const Vec2 screen(1080, 1920);
  // The full height of 960 allows a width of 540, which leaves 460 and so 230 on each side. The
  // second corner is the far end of the rectangle, not its size.
  EXPECT_EQ(FitViewport(screen, {1000, 960}), (Rect{{230, 0}, {770, 960}}));
  EXPECT_EQ(FitViewport(screen, {540, 1200}), (Rect{{0, 120}, {540, 1080}}));
  // The exact width would be 540. The one pixel over is filled and not made into a bar.
  EXPECT_EQ(FitViewport(screen, {541, 960}), (Rect{{0, 0}, {541, 960}}));
}

}  // namespace
}  // namespace engine
