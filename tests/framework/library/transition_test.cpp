/*
 * Changes between two scenes with a plain white page behind a blind and measures from screenshots
 * how much of the page is hidden. The scene helper starts the blind, which calls back once closed
 * to let the change proceed, and opens it again after the new scene has come. The checks rely on
 * the times at which they look.
 */
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/library/transition/blind_transition.h"
#include "framework/library/transition/scene_helper.h"
#include "framework/scene_test.h"

namespace BaseFramework {
namespace {

class Transitions : public testing_support::SceneTest {
 protected:
  Transitions() {
    for (const char* name : {"First", "Second"}) {
      Scenes::Register(name, [](Node& scene) { scene.Child("Page").Add<ScreenCanvas>().node().Add<Image>(Color()); });
    }
    Scenes::Load("First");
    Frames();
  }

  // The share of the white page that is hidden.
  static double Covered() {
    // Four bytes make a pixel and the first is red, so one comparison per pixel tells the white
    // page from anything darker.
    const Bitmap screen = Renderer::CaptureScreen();
    double dark = 0;
    for (size_t red = 0; red < screen.bytes().size(); red += 4) dark += screen.bytes()[red] < 250;
    return dark / (screen.width() * screen.height());
  }

  SceneHelper& helper = *SceneHelper::instance();
};

TEST_F(Transitions, TheSceneChangesBehindAClosedBlind) {
  const auto blind = BlindTransition::instance();
  helper.beforeSceneChange.Subscribe([&](const std::string& from, const std::string& to) { story += from + ">" + to; });
  helper.LoadScene(
      "Second", 2, Note(" start"), [=] { blind->Exit(); },
      [=](Action proceed) {
        // The callback has to be in place before the blind starts, since the change waits for
        // proceed.
        blind->onEnterCallback = [=](TransitionBase&) { proceed(); };
        blind->Enter();
      });
  Wait(0.25);
  EXPECT_NEAR(Covered(), 0.4, 0.3);
  Wait(1.65);
  // The blind has closed by 1.9 seconds but the scene is still the first one, because the change
  // also waits for its two seconds to pass.
  EXPECT_EQ(Covered(), 1);
  // A request made during a change does not redirect it: the second scene still arrives, and the
  // story records a single change.
  helper.LoadScene("First");
  EXPECT_EQ(helper.currentSceneName(), "First");
  Wait(0.2);
  EXPECT_EQ(helper.currentSceneName(), "Second");
  Wait(1);
  EXPECT_EQ(Covered(), 0);
  EXPECT_FALSE(blind->node().active());
  EXPECT_EQ(story, "First>Second start");
}

TEST_F(Transitions, EnteringDuringTheExitCancelsIt) {
  const auto blind = BlindTransition::instance();
  blind->onExitCallback = [&](TransitionBase&) { story += "exit"; };
  blind->onEnterCallback = [&](TransitionBase&) { story += "enter"; };
  blind->Exit();
  // Short enough that the exit is still under way, so its callback must stay silent when the blind
  // turns back.
  Wait(0.3);
  blind->Enter();
  Wait(2);
  EXPECT_EQ(story, "enter");
  EXPECT_EQ(blind->node().Path(), "BlindTransition");
  EXPECT_TRUE(blind->node().active());
}

}  // namespace
}  // namespace BaseFramework
