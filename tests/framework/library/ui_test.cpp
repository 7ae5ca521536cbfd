/*
 * Tests dialogs, screen fitting, localization and the short forms for nodes and components in a
 * running scene. Dialogs are made from one shared recipe and open by themselves, so a test waits
 * 0.6 seconds for the opening animation before it expects them to react. Tests that depend on the
 * screen relaunch the application with another size first. Pointer positions are screen pixels,
 * with (540, 960) in the middle.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/core/safe_area.h"
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/library/extensions/component_extension.h"
#include "framework/library/extensions/rect_transform_extension.h"
#include "framework/library/extensions/transform_extension.h"
#include "framework/library/older/ez_fit.h"
#include "framework/library/screen/screen_fit.h"
#include "framework/library/screen/screen_size_manager.h"
#include "framework/library/ui/dialog.h"
#include "framework/library/ui/localization.h"
#include "framework/library/ui/two_status_button.h"
#include "framework/log/log.h"
#include "framework/scene_test.h"

namespace BaseFramework {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using Status = UI::Dialog::DialogStatus;

// Supplies the scaling animations that open and close the dialog. Opening takes its time in these
// tests, while closing is immediate unless playCloseAnimation is set.
struct PoppingDialog : UI::Dialog {
  Tween GetOpenAnimation() override { return Animate(*this, contentTransform_).Scale(1.f, openAnimationTime); }
  Tween GetCloseAnimation() override { return Animate(*this, contentTransform_).Scale(0.f, closeAnimationTime); }
};

class LibraryUi : public testing_support::SceneTest {
 protected:
  // The root's image fills the screen and acts as the background, with a content panel of 400 by
  // 400 in the middle. The dialog is kept on closing so that its state can still be read
  // afterwards.
  Ref<PoppingDialog> OpenDialog() {
    return Make<PoppingDialog>("Dialog", [](PoppingDialog& dialog) {
      dialog.destroyOnClose = false;
      dialog.closeByClickBlank = true;
      dialog.node().Add<ScreenCanvas>().node().Add<Image>().raycastTarget = true;
      dialog.node().Child("FitPanel").Child("ContentPanel").Size(400).Add<Image>().raycastTarget = true;
    });
  }
  void Tap(Vec2 point) {
    Input::FeedDown(point);
    Input::FeedUp();
    Frames(3);
  }
  // The size is set before the relaunch and the manager fetched after it, so the manager belongs
  // to the new launch. Call it before making nodes.
  ScreenSizeManager& OnScreen(Vec2 pixels) {
    options.screenSize = pixels;
    Relaunch();
    return *ScreenSizeManager::instance();
  }
};

TEST_F(LibraryUi, ADialogClosesOnlyOnceItIsOpenAndOnlyFromItsBackground) {
  const auto dialog = OpenDialog();
  dialog->OnOpend([&](auto&) { story += "open "; }).OnClose([&](auto&) { story += "close"; });
  // The dialog is still opening, so the back key must have no effect.
  Input::FeedBack();
  Wait(0.6);
  // This point lies on the content panel, which takes the tap and keeps it from the background.
  Tap({540, 960});
  EXPECT_EQ(dialog->dialogStatus(), Status::Opened);
  // What shows through once the dialog has gone does not see the press that closed it.
  Input::FeedDown({10, 10});
  Frames();
  EXPECT_EQ(dialog->dialogStatus(), Status::Closed);
  EXPECT_FALSE(Input::FirstTouch());
  Input::FeedUp();
  Frames();
  EXPECT_FALSE(Input::FirstTouch());

  // The dialog opens and closes a second time, but the story stays at one of each, so the
  // callbacks are used up by their first call.
  dialog->Open();
  Wait(0.6);
  EXPECT_FALSE(EventSystemExtension::IsPointerOverUIObject({540, 960}, &dialog->SetIgnoreRaycaster(true).node()));
  EXPECT_TRUE(EventSystemExtension::IsPointerOverUIObject({540, 960}, &dialog->SetIgnoreRaycaster(false).node()));
  dialog->destroyOnClose = true;
  Input::FeedBack();
  Frames();
  EXPECT_FALSE(dialog);
  EXPECT_EQ(story, "open close");
}

TEST_F(LibraryUi, ADialogThatIgnoresTouchesPassesThemOnWhateverItGainsLater) {
  const Ref<Image> behind = Make<Image>("Behind", [](Image& image) {
    image.node().Add<ScreenCanvas>();
    image.raycastTarget = true;
  });
  const auto dialog = OpenDialog();
  Wait(0.6);
  dialog->SetIgnoreRaycaster(true);
  // Added after the dialog was told to ignore touches, and placed over the content panel, so it
  // would be hit first if the setting covered just the older nodes.
  Node& late = dialog->node().Child("FitPanel").Child("Late").Size(400);
  late.Add<Image>().raycastTarget = true;
  Frames();
  EXPECT_EQ(HitTest({540, 960}), &behind->node());
  dialog->SetIgnoreRaycaster(false);
  EXPECT_EQ(HitTest({540, 960}), &late);
}

TEST_F(LibraryUi, ADialogHiddenWhileClosingStaysOpenWhenReopened) {
  const auto dialog = OpenDialog();
  dialog->playCloseAnimation = true;
  Wait(0.6);
  dialog->Close();
  // Hiding the node interrupts the closing animation. What is left of it must not close the dialog
  // again after Open.
  dialog->node().setActive(false);
  dialog->Open();
  Wait(0.6);
  EXPECT_EQ(dialog->dialogStatus(), Status::Opened);
}

TEST_F(LibraryUi, ATwoStateButtonFlipsItsPicture) {
  Node& node = Make<UI::TwoStatusButton>("Switch", [](auto& flipper) {
                 flipper.inactiveSprite = Sprite::Find("switch_off");
                 flipper.node().template Add<Button>().node().template Add<Image>("switch_on");
               })->node();
  // The button starts with its active picture, so the first click shows the inactive one and the
  // second brings back the original.
  for (const char* expected : {"switch_off", "switch_on"}) {
    node.Get<Button>()->onClick();
    EXPECT_EQ(node.Get<Image>()->SpriteName(), expected);
  }
}

TEST_F(LibraryUi, ScreensStretchTowardsTheIdealOne) {
  // A node of the ideal size, fitted, fills the canvas along one side and stays inside along the other.
  const std::tuple<Vec2, StretchType, float> screens[] = {{{1080, 1920}, StretchType::None, 1},
                                                          {{1080, 2340}, StretchType::Width, 0.906f},
                                                          {{2340, 1080}, StretchType::Height, 0.906f},
                                                          {{1024, 768}, StretchType::Width, 0.866f},
                                                          {{1000, 1000}, StretchType::Height, 0.75f}};
  for (const auto& [pixels, stretch, scale] : screens) {
    ScreenSizeManager& screen = OnScreen(pixels);
    EXPECT_EQ(screen.GetStretchType(), stretch) << pixels.x << "x" << pixels.y;
    const float fitted = Make<ScreenFit>()->node().localScale().x;
    EXPECT_NEAR(fitted, scale, 0.001) << pixels.x << "x" << pixels.y;
    const Vec2 room = screen.GetCanvasRealSize() - screen.GetIdealSize() * fitted;
    // The smaller of the two gaps must be zero within rounding: below that the node would stick
    // out of the canvas, above it neither side would be filled.
    EXPECT_GE(std::min(room.x, room.y), -0.01) << pixels.x << "x" << pixels.y;
    EXPECT_LT(std::min(room.x, room.y), 0.01) << pixels.x << "x" << pixels.y;
  }
}

TEST_F(LibraryUi, TheSafeAreaIsMeasuredInCanvasUnits) {
  ScreenSizeManager& screen = OnScreen({1080, 1920});
  // The top 150 of the 1920 pixels lie outside the safe area.
  Screen::SetSafeArea({{0, 0}, {1080, 1770}});
  EXPECT_TRUE(screen.IsSpecificScreen());
  EXPECT_NEAR(screen.GetSpecificOffset().y, 100, 0.01);
}

TEST_F(LibraryUi, TheOlderFitLeavesRoomForTheHomeBar) {
  OnScreen({1125, 2436});
  const Node& panel = Make<Lexivo::EzFit>("Panel", [](Lexivo::EzFit& fit) {
                        fit.heightProportion = 0.5f;
                        fit.isFitIphoneXBottom = fit.isBg = true;
                      })->node();
  // The 70 units on top of the canvas width are the room kept at the bottom.
  EXPECT_NEAR(panel.size().y, Screen::CanvasSize().x + 70, 0.01);
}

TEST_F(LibraryUi, ATableGivesTextsUpToItsFirstFault) {
  Log::setLogEngineStack(true);
  Localization& table = *Localization::instance();
  // Cells beyond the header's columns are ignored, but the empty EN cell in the row for bye is a
  // fault that ends the reading, so late has no text.
  table.Init("key,EN,fr\r\n\nhello, \"Hello, \"\"you\"\"\" ,Bonjour,surplus\nbye,,Adieu\nlate,a,b", "en");
  // A second table adds to the first. The row for yes is taken before the repeated key stops it,
  // so hello gets no German text and the lookup below falls back to its default.
  table.Init("key,de\nyes,Ja\nhello,Hallo", "en");
  table.Init("key", "en");
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("error at line:3"), EndsWith("duplicate key:hello"),
                                        EndsWith("language not define!")));
  // Language names match in either case, and without a default a missing text is empty.
  EXPECT_EQ(table.GetText("hello", "FR") + table.GetText("yes", "de") + table.GetText("hello", "de", "-") +
                table.GetText("late"),
            "BonjourJa-");
  const auto text = Make<LocalizotionText>("Title", [](LocalizotionText& title) {
    title.key = "hello";
    title.node().Add<Label>();
  });
  // The outer quotes and the spaces around them are removed, while the doubled quotes inside stay
  // doubled.
  EXPECT_EQ(text->node().Get<Label>()->text(), R"(Hello, ""you"")");
}

TEST_F(LibraryUi, RotationsAgreeWithTheEnginesOwn) {
  using namespace TransformExtension;
  Node& parent = LocalEulerAngles(Make()->node(), {10, 20, 30});
  Node& child = LocalEulerAngles(parent.Child("Child"), {40, -50, 60});
  EXPECT_LT(glm::distance(Rotation(child) * Vec3(1, 2, 3), child.worldTransform().Direction({1, 2, 3})), 1e-4);
  // The parent is still turned, so the reset has to clear the rotation in the world and not just
  // the local one.
  EXPECT_LT(glm::distance(RotationReset(child).worldTransform().Direction({1, 2, 3}), Vec3(1, 2, 3)), 1e-4);
}

TEST_F(LibraryUi, NodeShortFormsFindAndMeasure) {
  using namespace TransformExtension;
  Node& panel = LocalScale(Make("Panel")->node(), 2);
  Node& plain = SetSizeDelta(panel.Child("Plain"), {5, 5});
  Node& button = LocalPositionX(panel.Child("Button").Size(2, 1).Inactive(), 5);
  // The button has no Image yet, so the call adds one, and it becomes the image that the searches
  // below look for.
  Image& image = SceneObjectExtension::GetComponentNotNull<Image>(button);
  EXPECT_EQ(FindFirstInactiveChild<Image>(panel), &image);
  EXPECT_EQ(FindFirstActiveChild<Image>(panel), nullptr);
  EXPECT_EQ(GetPath(FindFirstActiveChild(panel)), "Panel/Plain");
  EXPECT_THROW(GetWordRect(plain), std::invalid_argument);
  // The panel doubles everything below it: the button's centre is at 10 and its width is 4, so it
  // spans 8 to 12. The left edge belongs to it and the right one does not.
  EXPECT_TRUE(IsPositionIn(button, {8, 0}, true));
  EXPECT_FALSE(IsPositionIn(button, {12, 0}, true));
  EXPECT_EQ(RectTransformExtension::GetWorldSize(button), Vec2(4, 2));
  // Measured in the panel's own units, so its scale does not count.
  EXPECT_EQ(RectTransformExtension::RelativePosition(button, panel), Vec2(5, 0));
}

TEST_F(LibraryUi, ComponentShortFormsChainAndIgnoreWhatIsGone) {
  using namespace ComponentExtension;
  using namespace ObjectExtension;
  // Takes a plain pointer as well as a reference, and runs one object through the whole chain, so
  // a single call that failed to pass it on would break the result.
  const auto dress = [](auto image) {
    ChangeCanvasUnsorting(ChangeCanvasSorting(Layer(Active(Inactive(image)), "UI"), "Dialog", 3));
    return Name(
        CreateCopy(KeepAcrossScenes(GraphicExtension::ColorAlpha(ImageExtension::FillAmount(image, 0.25f), 0.5f))),
        "Copy");
  };
  const auto image = Make<Image>();
  const Ref<Image> copy = dress(image.get());
  // Half the alpha, a quarter of the fill and layer 1 add up to 1.75, so the copy has taken over
  // the three settings.
  EXPECT_EQ(copy->color().a + copy->fillAmount() + copy->node().layer, 1.75f);
  EXPECT_EQ(copy->node().Get<Canvas>()->sortingOrder(), 3);
  EXPECT_EQ(As<Label>(copy), nullptr);

  // Destroy removes just the component after its delay and DestroySceneObj the whole node. At 1.5
  // seconds the copy's node is therefore still there but empty, and the original has half a second
  // left.
  const Ref<Node> copyNode = RemoveComponent<Canvas>(Destroy(copy, 1))->node();
  DestroySceneObj(image, 2);
  Wait(1.5);
  EXPECT_TRUE(image && copyNode->components().empty());
  Wait(1);
  // The reference is empty by now, and the chain must pass that through to the end without
  // failing.
  EXPECT_FALSE(dress(image));
}

}  // namespace
}  // namespace BaseFramework
