/*
 * Feeds pointer and wheel input to toggles, sliders, buttons and scroll views and checks the
 * values they report. Pointer positions are canvas units counted from the centre. The scrolling
 * tests share a view 1000 units high over content of 5000, so the offset runs from 0 at the top to
 * 4000 at the end.
 */
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/pointer_test.h"

namespace engine {
namespace {

using Controls = testing_support::PointerTest;
using testing::ElementsAre;

TEST_F(Controls, AToggleReportsOnlyChanges) {
  auto& toggle = Pad(canvas).Add<Toggle>();
  toggle.onMark = toggle.node().Child("Tick");
  std::vector<bool> changes;
  toggle.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
  Tap(0, 0);
  toggle.setIsOn(true);
  Tap(0, 0);
  EXPECT_THAT(changes, ElementsAre(true, false));
  EXPECT_FALSE(toggle.onMark->active());
}

TEST_F(Controls, ASliderKeepsToWholeNumbersInItsRange) {
  auto& slider = Pad(canvas, 500).Add<Slider>();
  slider.handle = slider.node().Child("Handle");
  slider.setWholeNumbers(true);
  slider.SetRange(1, 6);
  std::vector<float> changes;
  slider.onValueChanged.Subscribe([&](float value) { changes.push_back(value); });
  // The press lies 210 of 500 units along the slider, so 1 + 0.42 * 5 = 3.1 rounds to 3, and the
  // handle snaps to 0.4 * 500 - 250 = -50.
  Down(-40, 0);
  EXPECT_NEAR(slider.handle->localPosition().x, -50, 0.01);
  Move(-10, 0);
  Move(500, 0);
  Up();
  slider.SetRange(1, 4);
  // A maximum below the minimum leaves the value at the minimum, 1.
  slider.SetRange(1, 0);
  EXPECT_THAT(changes, ElementsAre(3, 6, 4, 1));
}

class Scrolling : public testing_support::PointerTest {
 protected:
  Scrolling() { view.content = view.node().Child("Content").Anchor(kTop).Pivot(kTop).Size(1000, 5000); }

  ScrollView& view = Pad(canvas, 1000).Add<ScrollView>();
};

TEST_F(Scrolling, AFlickFromAButtonCoastsAndDoesNotClick) {
  int clicks = 0;
  auto& button = Pad(*view.content, 5000).Add<Button>();
  button.onClick.Subscribe([&] { ++clicks; });
  Down(0, 0);
  for (int y = 30; y <= 300; y += 30) Move(0, y);
  // The pointer travels 300 units, but the first step of 30 goes into recognising the drag, so the
  // content follows for 270.
  EXPECT_NEAR(view.offset(), 270, 0.1);
  EXPECT_EQ(button.look(), Control::Look::Normal);
  Up();
  Wait(4);
  EXPECT_GT(view.offset(), 800);
  EXPECT_EQ(clicks, 0);

  Down(0, 0);
  Move(0, 10);
  Up();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, TheContentReturnsFromBeyondItsEnds) {
  Down(0, 400);
  Move(0, 350);
  Move(0, -400);
  EXPECT_LT(view.offset(), -50);
  Up();
  Wait(1);
  EXPECT_NEAR(view.offset(), 0, 0.5);

  // Position 0 is the end of the content, offset 4000. Content of 2000 leaves just 1000 to scroll,
  // so the view has to come back.
  view.setNormalizedPosition(0);
  view.content->Size(1000, 2000);
  Wait(1);
  EXPECT_NEAR(view.offset(), 1000, 0.5);
}

TEST_F(Scrolling, TheWheelAndTheBarMoveTheSameContent) {
  auto& bar = Pad(canvas).Size(40, 1000).At(520, 0).Add<Scrollbar>();
  bar.view = view;
  bar.handle = bar.node().Child("Handle").Stretch();
  Input::FeedWheel(-100, ScreenPoint(0, 0));
  Wait(1);
  EXPECT_NEAR(view.offset(), 4000, 0.5);
  // The handle shows 1000 of 5000 units and is 200 long, so at the bottom its centre is -500 +
  // 100. Its travel is 800, which makes the drag of 400 below half the range.
  EXPECT_NEAR(bar.handle->localPosition().y, -400, 0.5);

  Down(520, -450);
  Move(520, -50);
  EXPECT_NEAR(bar.value(), 0.5, 0.001);
  EXPECT_NEAR(view.offset(), 2000, 0.5);
}

}  // namespace
}  // namespace engine
