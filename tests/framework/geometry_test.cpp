/*
 * Checks path and curve points, screen rectangles and draw order against values worked out by
 * hand. The path tests need no scene; the others build nodes, and the tile test works in pixels of
 * a 1080 by 1920 screen with y pointing up.
 */
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_order.h"
#include "framework/geometry/ez_path.h"
#include "framework/geometry/ui_geometry.h"
#include "framework/scene_test.h"

namespace Lexivo {
namespace {

TEST(Paths, ASmoothPathRunsThroughItsPoints) {
  const auto line = EzPath::GetSmoothPoints({{0, 0, 0}, {20, 40, 0}}, 10);
  ASSERT_EQ(line.size(), 20);
  EXPECT_EQ(line.front(), Vec3(0));
  EXPECT_EQ(line[9], Vec3(10, 20, 0));
  EXPECT_EQ(line.back(), Vec3(20, 40, 0));
  EXPECT_EQ(EzPath::GetSmoothPoints({Vec3(1)}).size(), 1);

  const auto bend = EzPath::PathControlPointGenerator({{0, 0, 0}, {8, 0, 0}, {8, 8, 0}});
  // The generator adds a mirrored point at either end, here (-8, 0, 0) and (8, 16, 0). A quarter
  // of two sections is the middle of the first, where the spline gives (-a + 9b + 9c - d) / 16: x
  // = (8 + 72 - 8) / 16 = 4.5 and y = -8 / 16 = -0.5.
  EXPECT_EQ(EzPath::Interp(bend, 0.25f), Vec3(4.5f, -0.5f, 0));
  EXPECT_EQ(EzPath::Interp(bend, 0.5f), Vec3(8, 0, 0));
  const auto loop = EzPath::PathControlPointGenerator({{0, 0, 0}, {8, 0, 0}, {8, 8, 0}, {0, 0, 0}});
  // When the first and last points coincide, the added points are the neighbours across the seam,
  // so the loop closes smoothly.
  EXPECT_EQ(loop.front(), Vec3(8, 8, 0));
  EXPECT_EQ(loop.back(), Vec3(8, 0, 0));
}

TEST(Paths, ACurveLeavesOutItsStart) {
  EXPECT_THAT(EzBezier::GetBeizerList({0, 0, 0}, {0, 8, 0}, {8, 8, 0}, 2),
              testing::ElementsAre(Vec3(2, 6, 0), Vec3(8, 8, 0)));
}

using Geometry = testing_support::SceneTest;

TEST_F(Geometry, ATileReactsSlightlyOutsideItsEdge) {
  using namespace RectTransformExtension;
  Node& tile = Make<ScreenCanvas>()->node().Child("Tile").At(100, 0).Size(100).Scaled(2);
  EXPECT_EQ(GetScreenRect(tile), (Rect{{540, 860}, {740, 1060}}));
  // The tile's edge is at 740, so a point 18 pixels outside still counts and one 22 outside does
  // not.
  EXPECT_TRUE(InRect(tile, {758, 960}, false));
  EXPECT_FALSE(InRect(tile, {762, 960}, false));
  // The pivot now sits at the screen's centre and the tile extends 200 pixels up from it, so its
  // middle is 960 + 100.
  tile.Pivot(kBottomLeft).At(0, 0);
  EXPECT_NEAR(Screen::FromWorld(GetCenterPosition(tile)).y, 1060, 0.01);
}

// A part of a dialog that may not follow a node inside it stays at the dialog's layer, above the scene.
TEST_F(Geometry, APartRefusedAHostKeepsItsDialogsSorting) {
  Node& dialog = Scenes::Root().Child("dialog");
  dialog.Add<Canvas>("Dialog", 5);
  Node& part = dialog.Child("part");
  Scenes::Root().Child("base");
  // The inner node is created before the call throws, so it shows up in the draw order below. The
  // refusal must also leave no Canvas behind on the part.
  EXPECT_THROW(SceneObjectExtension::SortAfter(part, part.Child("inner")), std::logic_error);
  EXPECT_EQ(part.Get<Canvas>(), nullptr);
  std::vector<std::string> drawn;
  for (const DrawEntry& entry : DrawOrder()) drawn.push_back(entry.node->name());
  EXPECT_THAT(drawn, testing::ElementsAre("base", "dialog", "part", "inner"));
}

}  // namespace
}  // namespace Lexivo
