/*
 * Builds small node trees under one panel, lets the layouts settle and compares positions and
 * sizes with sums worked out by hand. A node's position is that of its pivot, so the same place
 * gives other numbers under another pivot.
 */
#include "engine/ui/layout.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class Layouts : public testing_support::EngineTest {
 protected:
  static Vec2 PlaceOf(const Node& node) { return Vec2(node.localPosition()); }

  Node& panel = Scenes::Root().Child("Panel").Size(340, 400);
};

TEST_F(Layouts, ARowCentresTheChildrenThatTakePart) {
  panel.Add<RowLayout>(LineStyle{.spacing = 20});
  Node& first = panel.Child("First").Size(100);
  panel.Child("Hidden").Size(100).Inactive();
  panel.Child("Backdrop").Size(100).Add<IgnoreLayout>();
  Node& last = panel.Child("Last").Size(60).Pivot(kTopRight);
  UpdateLayouts();
  // The row takes 100 + 20 + 60 = 180 and starts at -90. Last spans 30 to 90 and is placed by its
  // top right corner, hence (90, 30).
  EXPECT_EQ(PlaceOf(first), Vec2(-40, 0));
  EXPECT_EQ(PlaceOf(last), Vec2(90, 30));
}

TEST_F(Layouts, NestedLayoutsSettleInOneFrame) {
  panel.Pivot(kTop).Add<ColumnLayout>(LineStyle{.spacing = 5, .padding = {10, 10, 10, 10}, .stretchAcross = true});
  panel.Add<SizeFitter>(Fit::Height);
  Node& grid = panel.Child("Grid");
  grid.Add<GridLayout>(GridStyle{.spacing = {10, 10}});
  grid.Add<SizeFitter>(Fit::Height);
  for (int i = 0; i < 4; ++i) grid.Child("Cell");
  Node& footer = panel.Child("Footer").Size(50);
  Frames();
  // The width is 340 less 20 of padding, which holds three cells of 100 with gaps of 10; the
  // fourth cell opens a second row, so the height is 210.
  EXPECT_EQ(grid.size(), Vec2(320, 210));
  EXPECT_EQ(PlaceOf(*grid.children()[3]), Vec2(-110, -55));
  // Counted from the panel's top: 10 padding, 210 grid, 5 spacing and half the footer's 50. With
  // three cells the grid shrinks to 100 and the footer rises to -140.
  EXPECT_EQ(PlaceOf(footer), Vec2(0, -250));
  EXPECT_EQ(panel.size().y, 285);

  grid.children()[0]->setActive(false);
  Frames();
  EXPECT_EQ(PlaceOf(footer), Vec2(0, -140));
}

TEST_F(Layouts, NothingIsMeasuredInAFrameWithoutChanges) {
  struct Content : Component, Measurable {
    float PreferredLength(Axis) override { return ++measured, 70; }
    int measured = 0;
  };
  auto& content = panel.Add<Content>();
  panel.Add<SizeFitter>();
  Frames();
  EXPECT_EQ(panel.size(), Vec2(70));
  content.measured = 0;
  // Moving the panel changes no length, so it must not cause a new measurement.
  panel.At(5, 5);
  Frames(3);
  EXPECT_EQ(content.measured, 0);
}

}  // namespace
}  // namespace engine
