/*
 * Feeds touches to the input system and checks what the game, the buttons and an overlay make of
 * them. Each test starts with a button inside a panel and a count of its clicks. Some tests feed
 * Input directly to control what falls within one frame, and others use the pointer helpers.
 */
#include "engine/ui/button.h"
#include "engine/ui/mask.h"
#include "support/pointer_test.h"

namespace engine {
namespace {

class Touches : public testing_support::PointerTest {
 protected:
  Touches() {
    button.onClick.Subscribe([this] { ++clicks; });
  }

  Node& panel = canvas.Child("Panel").Size(100);
  Button& button = Pad(panel).Add<Button>();
  int clicks = 0;
};

TEST_F(Touches, ASwipeWithinOneFrameLosesNoPhase) {
  Input::FeedDown({10, 10});
  Input::FeedMove({20, 10});
  Input::FeedMove({30, 10});
  Input::FeedUp();
  // All four events arrive before the first frame, yet each phase gets a frame to itself. The two
  // moves merge into one that ends at 30.
  for (const auto& [phase, x] : {std::pair{TouchPhase::Began, 10}, {TouchPhase::Moved, 30}, {TouchPhase::Ended, 30}}) {
    Frames();
    ASSERT_TRUE(Input::FirstTouch());
    EXPECT_EQ(Input::FirstTouch()->phase, phase);
    EXPECT_EQ(Input::FirstTouch()->position.x, x);
  }
  Frames();
  EXPECT_FALSE(Input::FirstTouch());
}

TEST_F(Touches, AClickNeedsThePressAndTheReleaseOnTheButton) {
  Down(0, 0);
  Move(300, 0);
  Up();
  Down(300, 0);
  Move(0, 0);
  Up();
  Down(0, 0);
  // A pause between press and release gives the press up, so this third attempt does not count
  // either.
  app->SetPaused(true);
  app->SetPaused(false);
  Up();
  EXPECT_EQ(clicks, 0);

  // The press and the release may meet different nodes, as long as both belong to the button.
  Pad(button.node(), 50);
  Down(0, 0);
  Move(80, 0);
  Up();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, CoversMasksAndSwitchesKeepTapsAway) {
  const auto expectTappable = [&](bool tappable) {
    clicks = 0;
    Tap(0, 0);
    EXPECT_EQ(clicks, tappable ? 1 : 0);
    // IsTappable has to agree with what a real tap just did.
    EXPECT_EQ(IsTappable(button.node()), tappable);
  };
  Node& cover = Pad(canvas);
  expectTappable(false);
  cover.Scaled(0);
  expectTappable(true);

  panel.setTakesInput(false);
  expectTappable(false);
  // The button is still hit while the panel takes no input, so it stops the tap and does not let
  // it through to what lies behind.
  EXPECT_EQ(HitTest(ScreenPoint(0, 0)), &button.node());
  panel.setTakesInput(true);

  panel.Add<Mask>();
  expectTappable(true);
  // The panel is 100 wide and reaches to 50, so its mask cuts off the part of the button at 80.
  EXPECT_EQ(HitTest(ScreenPoint(80, 0)), nullptr);

  button.setInteractable(false);
  expectTappable(false);
}

TEST_F(Touches, AButtonHiddenWhilePressedComesBackUnpressed) {
  button.face = button.node().Child("Face");
  Down(0, 0);
  EXPECT_LT(button.face->localScale().x, 1);
  panel.setActive(false);
  // The release comes while the button is hidden, so the press has to end without it: no click,
  // and no face left shrunk.
  Up();
  panel.setActive(true);
  EXPECT_EQ(button.look(), Control::Look::Normal);
  EXPECT_EQ(button.face->localScale().x, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Touches, AnOverlayTakesAllInputAndGivesNoneOfItBack) {
  Down(0, 0);
  Node& overlay = Pad(canvas).At(400, 0);
  int backs = 0;
  overlay.Add<InputCapture>().onBack.Subscribe([&] { ++backs; });
  overlay.Add<Button>().onClick.Subscribe([&] { overlay.setActive(false); });
  Frames();
  // The finger is still down, but the game sees its touch end as soon as the overlay captures the
  // input.
  EXPECT_EQ(Input::FirstTouch().value().phase, TouchPhase::Ended);
  Up();

  Input::FeedBack();
  Down(0, 0);
  EXPECT_FALSE(Input::FirstTouch());
  EXPECT_FALSE(Input::BackPressed());
  EXPECT_EQ(backs, 1);
  Up();
  EXPECT_EQ(clicks, 0);

  // This tap closes the overlay and still stays hidden from the game. Only the next one gets
  // through to the button.
  Tap(400, 0);
  EXPECT_FALSE(Input::FirstTouch());
  Tap(0, 0);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
