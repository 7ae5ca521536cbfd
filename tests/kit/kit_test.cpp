/*
 * Checks the behaviour that screens rely on when they are put together from the kit: which taps
 * make a click, what a dialog catches, how a screen fits different shapes, and how labels and
 * colours are found. Each test builds a small tree, lets frames pass so that input and layout take
 * effect, and then asks the nodes or the hit test for the outcome.
 */
#include "kit/kit.h"

#include "engine/core/screen.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

class Kit : public testing_support::EngineTest {
 protected:
  void Tap(const Node& node) {
    // Input takes screen positions, so the node's centre in the world is converted first. Frames
    // run between down and up so that the press and the release are handled apart.
    Input::FeedDown(Screen::FromWorld(node.worldBounds().center()));
    Frames();
    Input::FeedUp();
    Frames();
  }
};

TEST_F(Kit, OnlyAPlayersTapOnASoundingControlClicks) {
  Ref<Button> loud, silent, disabled;
  Ref<Toggle> toggle;
  Node& screen = Build("Canvas", [&](Node& root) {
    kit::Screen(root);
    loud = kit::MainButton(root, "Play");
    silent = kit::RoundButton(root, "menu", {.sound = kit::Sound::Silent}).At(0, 200);
    disabled = kit::TextButton(root, "Later").At(0, 400);
    disabled->setInteractable(false);
    toggle = kit::Switch(root).At(0, 600);
  });
  // A copied button has to click like its model, so whatever makes the click must survive copying.
  Node& copy = Copy(loud->node(), &screen).At(0, -200);
  int clicks = 0;
  kit::OnClick().Subscribe(screen, [&] { ++clicks; });

  // Setting the switch from code must not count as a click. It also leaves the switch on, so the
  // later tap turns it off.
  toggle->setIsOn(true);
  Tap(silent->node());
  Tap(disabled->node());
  EXPECT_EQ(clicks, 0);

  Tap(loud->node());
  Tap(copy);
  Tap(toggle->node());
  // One each for the button, its copy and the switch.
  EXPECT_EQ(clicks, 3);
  EXPECT_FALSE(toggle->isOn());
}

TEST_F(Kit, ADialogShieldsTheSceneAndItsCardIsNotItsBackground) {
  Node& dialog =
      Build("Dialog", [](Node& root) { kit::CloseButton(kit::DialogCard(root, {.title = "Menu", .rays = true})); });
  // The scene is built after the dialog, so the dialog must win by its layer and not by being the
  // newest.
  Node& scene = Build("Canvas", [](Node& root) { kit::MainButton(kit::Screen(root), "Play").At(0, -700); });
  Frames();

  // The button lies below the card, where the dialog's root takes the tap. The middle of the
  // screen belongs to the card's content, which is how a tap beside the card is told from one on
  // it.
  EXPECT_EQ(HitTest(Screen::FromWorld(scene.Find("Play Button")->worldBounds().center())), &dialog);
  EXPECT_EQ(HitTest(Screen::Size() / 2.f), dialog.Find("Content"));
  EXPECT_TRUE(IsTappable(*dialog.Find("Content/CloseButton")));
}

TEST_F(Kit, AScreenHoldsTheReferenceLayoutAndItsBackdropCoversAnyShape) {
  // Width to height these are 3:4, 9:16, 3:7 and 16:9, so both the width and the height get to be
  // the tight side.
  for (const Vec2 pixels : {Vec2(1536, 2048), Vec2(720, 1280), Vec2(1080, 2520), Vec2(1920, 1080)}) {
    SCOPED_TRACE(testing::Message() << pixels.x << "x" << pixels.y);
    options.screenSize = pixels;
    // The new size is only an option until the game is launched again.
    Relaunch();
    Node& screen = Build("Canvas", [](Node& root) { kit::Backdrop(kit::Screen(root)); });

    const Vec2 backdrop = screen.Find("Backdrop")->size();
    for (const Axis axis : {kHorizontal, kVertical}) {
      EXPECT_NEAR(screen.worldBounds().size()[axis], Screen::WorldRect().size()[axis], 0.001);
      EXPECT_GE(screen.size()[axis], Screen::kReferenceSize[axis] - 0.01f);
      EXPECT_GE(backdrop[axis], screen.size()[axis]);
    }
  }
}

TEST_F(Kit, TextAndPriceAreToldApart) {
  Build("Canvas", [](Node& root) {
    const auto pill = kit::MainButton(root, "Buy", {.price = 120});
    EXPECT_EQ(kit::LabelOf(pill).text(), "Buy");
    EXPECT_EQ(kit::PriceOf(pill).text(), "120");
    EXPECT_EQ(kit::PriceOf(kit::RoundButton(root, "bulb", {.price = 60})).text(), "60");
  });
}

TEST_F(Kit, ADisabledPillTurnsGreyOutlineAndAll) {
  Ref<Button> pill;
  Build("Canvas", [&](Node& root) { pill = kit::MainButton(kit::Screen(root), "Send"); });
  // A reference to the live label, so the later checks see its current colour. The green is copied
  // before the pill is disabled, to compare with afterwards.
  const Label& text = kit::LabelOf(pill->node());
  const Color green = text.outline.color;

  pill->setInteractable(false);
  Frames();
  EXPECT_EQ(text.outline.color, kit::kInk);
  pill->setInteractable(true);
  Frames();
  EXPECT_EQ(text.outline.color, green);
}

}  // namespace
