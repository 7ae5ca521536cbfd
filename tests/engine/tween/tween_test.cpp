/*
 * Runs tweens over measured stretches of time and checks values, callbacks and endings. Animate
 * takes an owner and a target, which the fixture keeps on separate nodes because the end of either
 * one ends the tween. Callbacks add to `told`, so their order and number can be compared.
 */
#include "engine/tween/tween.h"

#include <stdexcept>

#include "support/engine_test.h"

namespace engine {
namespace {

class Tweens : public testing_support::EngineTest {
 protected:
  float x() const { return node.localPosition().x; }
  Animate animate() { return Animate(owner, node); }

  Component& owner = Scenes::Root().Child("Owner").Add<Component>();
  Node& node = Scenes::Root().Child("Target");
  std::string told;
};

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
  const Tween tween = animate().MoveX(200, 1).Delay(0.5f).OnStart([&] { told += "start "; }).OnComplete([&] {
    // Tells whether the tween still counts as running inside its own completion; it must not.
    told += IsAnimating(node) ? "busy" : "done";
  });
  Wait(0.25);
  node.At(100, 7);
  EXPECT_EQ(told, "");
  Wait(0.75);
  // The start is read after the delay, so it is 100. One second in, the move is at half its time,
  // and the default ease has covered three quarters of the way.
  EXPECT_NEAR(x(), 175, 0.01);
  Wait(0.5);
  EXPECT_EQ(node.localPosition(), Vec3(200, 7, 0));
  EXPECT_EQ(told, "start done");
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweens, FromJumpsAtOnceAndYoyosAndFlashesComeBack) {
  // The node takes the value 0 at once, in spite of the delay, and grows back to the scale it had.
  animate().Scale(0, 0.5f).From().Delay(0.5f);
  EXPECT_EQ(node.localScale(), Vec3(0));
  animate().MoveX(10, 0.5f).Loops(2, Loop::Yoyo);
  // Both flashes share the one second: gone at 0.5, back at 1.
  animate().Opacity(0, 1).Flashes(2);
  Wait(0.5);
  EXPECT_NEAR(x(), 10, 0.01);
  EXPECT_NEAR(node.opacity(), 0, 0.01);
  Wait(0.5);
  EXPECT_EQ(x(), 0);
  EXPECT_EQ(node.opacity(), 1);
  EXPECT_EQ(node.localScale(), Vec3(1));
}

TEST_F(Tweens, ASequenceChainsItsStepsAndRepeatsFromItsFirstValues) {
  // A round takes 2 seconds: "a" at 0.5, "b" at 1, and the second move from 1 to 2, which is at 20
  // after 1.5.
  Sequence(owner)
      .Wait(0.5f)
      .Append(animate().MoveX(10, 0.5f).OnStart([&] { told += "a"; }))
      .Join(animate().Scale(2, 0.25f))
      .Call([&] { told += "b"; })
      .Append(animate().MoveX(30, 1).Ease(Ease::Linear))
      .Loops(kForever);
  Wait(1.5);
  EXPECT_NEAR(x(), 20, 0.01);
  EXPECT_EQ(node.localScale(), Vec3(2));
  Wait(0.75);
  EXPECT_EQ(x(), 0);
  // A single step from 2.25 to 6.25 passes two more rounds, and none of their calls may be
  // skipped.
  UpdateTweens(4);
  EXPECT_EQ(told, "ababab");
  KillTweens(node);
  Wait(2);
  EXPECT_EQ(told, "ababab");
}

TEST_F(Tweens, EndsSilentlyWithItsOwnerItsTargetOrAKillFromWithin) {
  Node& other = Scenes::Root().Child("Other");
  Animate(owner, other).MoveX(1, 1).OnComplete([&] { told += "target"; });
  Animate(other.Add<Component>(), node).MoveY(1, 1).OnComplete([&] { told += "owner"; });
  Tween sequence = Sequence(owner);
  // The sequence ends inside its own call, so the next one must not run, although it is due at the
  // same moment.
  sequence.Call([&] { sequence.Kill(); }).Call([&] { told += "killed"; });
  other.Destroy();
  Wait(2);
  EXPECT_EQ(told, "");
  // Using the handle of an ended sequence must not throw.
  sequence.Wait(1).Complete();
}

TEST_F(Tweens, AFailingSetterIsReportedOnceAndOthersGoOn) {
  int coins = 0;
  animate().Value(0, 1, 1, [](float) { throw std::runtime_error("broken"); });
  // A float cannot hold this number exactly, so the last value must come from the int.
  animate().Count(0, 2'000'000'001, 1, [&](int value) { coins = value; });
  Wait(1);
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(coins, 2'000'000'001);
}

TEST_F(Tweens, OverlappingShakesLeaveNoTiltAndSpinsCanBeRepeated) {
  for (int i = 0; i < 3; ++i) {
    animate().ShakeRotation(0.5f, {.strength = 20, .vibrato = 20});
    // Each shake lasts longer than three frames, so the next begins on a tilted node. The tilt
    // must not be taken for the rest position.
    Frames(3);
    EXPECT_GT(std::abs(node.localRotation().z), 5);
  }
  Wait(0.5);
  EXPECT_EQ(node.localRotation(), Vec3(0));
  for (int i = 0; i < 2; ++i) {
    // 1080 degrees are three full turns. The node ends as it began, and the second spin passes 540
    // again.
    animate().Spin({0, 0, 1080}, 1).Ease(Ease::Linear);
    Wait(0.5);
    EXPECT_NEAR(node.localRotation().z, 540, 0.1);
    Wait(0.5);
  }
}

TEST_F(Tweens, APathKeepsAnEvenPaceOverUnevenSegments) {
  animate().Path({{0, 0, 0}, {10, 0, 0}, {10, 30, 0}}, 1).Ease(Ease::Linear);
  Wait(0.5);
  // The path is 40 long, so half the time leads 20 along it, which is 10 up the second segment.
  // Equal time for each segment would give the corner, at 0.
  EXPECT_NEAR(node.localPosition().y, 10, 0.01);
  Wait(0.5);
  EXPECT_EQ(node.localPosition(), Vec3(10, 30, 0));
}

}  // namespace
}  // namespace engine
