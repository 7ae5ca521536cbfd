/*
 * Follows coins from the payment to the balance, the counter and the callbacks. Payments are
 * started directly, through wired buttons or through the gift button, and the tests then move time
 * on to look at the coins in flight and after landing. Callbacks leave their names in a shared
 * list, whose order and length show what ran and how often. Expected balances build on the 500
 * coins of a default launch.
 */
#include "framework/log/log.h"
#include "game/widgets/jelly_button.h"
#include "kit/kit.h"
#include "meta/coins/coin_animation.h"
#include "meta/coins/coin_effects.h"
#include "meta/coins/coin_text.h"
#include "meta/coins/game_button_util.h"
#include "meta/coins/gift_button.h"
#include "meta/rewards_test.h"

namespace Lexivo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CoinRewards : public RewardsTest {
 protected:
  static Node& Sheet() { return kit::Screen(Scenes::Root().Child("Sheet"), "Dialog"); }
  // The callback keeps its own copy of the name but points to the fixture, so it must not run
  // after the test has ended.
  Action Note(std::string step) {
    return [this, step] { steps.push_back(step); };
  }

  std::vector<std::string> steps;
};

TEST_F(CoinRewards, ArePaidWholeWhenTheLastCoinLands) {
  LaunchAt({.coins = 0});
  // Each pair is an amount and the number of coins that fly for it, which grows far more slowly
  // than the amount.
  for (const auto& [amount, flying] : {std::pair{5, 1u}, {25, 2u}, {480, 6u}}) {
    const int before = Coins();
    PayCoins({.amount = amount});
    // After 1.3 s the coins are still in the air and nothing is paid; by 1.5 s the whole amount is
    // in. The counter gets until 2.6 s to show it.
    Wait(1.3);
    EXPECT_EQ(Scenes::FindAll<CoinAnimationContent>().size(), flying);
    EXPECT_EQ(Coins(), before);
    Wait(0.2);
    EXPECT_EQ(Coins(), before + amount);
    Wait(1.1);
    EXPECT_TRUE(ShowsText(std::to_string(Coins())));
    const CoinText& counter = Find<CoinText>();
    // The balances are 5, 30 and 510, so the first two are below 240 and use the colour for too
    // few coins.
    EXPECT_EQ(counter.node().Get<Label>()->color(), Coins() < 240 ? counter.colorInsufficient : counter.colorNormal);
  }
}

TEST_F(CoinRewards, OverlappingOnesEachFinishEvenWhenTheCounterChangesSides) {
  LaunchAt({});
  PayCoins({.amount = 10, .onFinish = Note("left")});
  Wait(0.5);
  // Starts while the first payment is in flight and moves the counter to the right. The dialog
  // must stay open when the first one finishes, since the second still needs it.
  PayCoins({.amount = 20, .layout = CoinLayoutType::RIGHT_TEXT, .onFinish = Note("right")});
  WaitUntil([&] { return !steps.empty(); }, "the first to finish");
  EXPECT_TRUE(Showing("CoinAnimationDialog"));
  WaitForCoinsToLand();
  EXPECT_THAT(steps, ElementsAre("left", "right"));
  EXPECT_EQ(Coins(), 530);
}

TEST_F(CoinRewards, InFlightTheySurviveASceneChangeAndARestartOnce) {
  LaunchAt({});
  PayCoins({.amount = 40});
  // Leaving the scene settles the payment early: the coins are in after 0.1 s, long before they
  // would have landed.
  GameManager::gameScene->LoadScene("Home", false);
  Wait(0.1);
  EXPECT_EQ(Coins(), 540);

  PayCoins({.amount = 7});
  Wait(0.5);
  Relaunch();
  EXPECT_EQ(Coins(), 547);
  // The second restart shows that the payment kept for the first one isn't made again: 540 + 7
  // stays 547.
  Relaunch();
  EXPECT_EQ(Coins(), 547);
}

TEST_F(CoinRewards, AWiredButtonClicksAndPaysOnce) {
  LaunchAt({});
  Piece<Button> button = kit::MainButton(Sheet(), "Take");
  GameButtonUtil::AddGainCoinListener(button, 30, "test", button, Note("tap"), Note("landed"));
  Tap("Take");
  // This tap goes to the button's place while the coins of the first are on their way. It must add
  // no sound, no note and no coins.
  driver->Tap(Driver::CenterOf(button));
  WaitForCoinsToLand();
  EXPECT_THAT(driver->TakeSounds(), Contains("button").Times(1));
  EXPECT_THAT(steps, ElementsAre("tap", "landed"));
  EXPECT_EQ(Coins(), 530);
}

TEST_F(CoinRewards, AVideoThatIsClosedFailsOrIsMissingCountsAsSkipped) {
  LaunchAt({});
  Piece<Button> button = kit::MainButton(Sheet(), "Take");
  for (const auto supply : {host::AdSupply::Fill, host::AdSupply::Fail, host::AdSupply::None}) {
    driver->SetAds(supply);
    Wait(5);
    // The same button is wired anew in each round. A listener left from the round before would add
    // a second "skip", which ElementsAre wouldn't accept.
    GameButtonUtil::AddGainCoinVideoListener(button, 30, "test", "test", button, {}, Note("skip"), Note("reward"), {});
    Tap("Take");
    // Only a filled ad puts up a video that can be closed; the other two supplies must lead to the
    // skip by themselves.
    if (supply == host::AdSupply::Fill) SkipVideo();
    Wait(3);
    // Takes the notes out, so the next round starts with an empty list.
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre("skip"));
  }
  EXPECT_EQ(Coins(), 500);
}

TEST_F(CoinRewards, TheGiftButtonExplainsItselfOnceThenPlaysAtOnce) {
  EnterLevel({.chapter = 2, .level = 2});
  Tap("GiftButton");
  WaitForDialog("FreeHintsDialog");
  EXPECT_TRUE(ShowsText("62"));
  // Closing the explanation without a video pays nothing, yet it counts as seen: the next tap
  // leads straight to the video, and 500 + 62 = 562.
  driver->Back();
  Tap("GiftButton");
  WatchVideo();
  WaitForCoinsToLand();
  EXPECT_EQ(Coins(), 562);
  GameManager::playerData->setRewardDayCount(9);
  EXPECT_EQ(GiftButton::GetRewardCount(), 38);
}

TEST_F(CoinRewards, AfterAVideoTheGiftButtonAsksAgainTwoSecondsLaterUnlessTheLevelIsLeft) {
  // With the explanation marked as seen, the first tap already starts the video.
  EnterLevel({.chapter = 2, .level = 2, .prefs = {{"SHOW_VIDEO_HINT", 1}}});
  BaseFramework::Log::setLogLevel(BaseFramework::Log::LogLevel::Info);
  // The scene asks every 2 s too, so each question is noted with its time after the video.
  const auto askedAt = [&](double seconds) {
    std::vector<double> times;
    // Throws away calls from before the measurement. Going on frame by frame then times each
    // question to 1/60 s.
    TakeCallsAsText();
    for (int frame = 1; frame <= seconds * 60; ++frame) {
      Wait(1.0 / 60);
      if (TakeCallsAsText().find(R"("call_ad","game_button")") != std::string::npos) times.push_back(frame / 60.0);
    }
    return times;
  };
  Tap("GiftButton");
  SkipVideo();
  const std::vector<double> asked = askedAt(4.5);
  // The tolerance of 0.02 s is a little more than one frame. Of the three questions in 4.5 s, one
  // is the button's and the other two come from the scene's own rhythm.
  EXPECT_THAT(asked, Contains(testing::DoubleNear(2, 0.02)));
  EXPECT_EQ(asked.size(), 3u);

  Tap("GiftButton");
  SkipVideo();
  Wait(1);
  // Leaves one second into the two-second delay. The pending task must be dropped, and the two
  // seconds listened to afterwards include the moment when it would have asked.
  GameManager::gameScene->LoadScene("Home", false);
  Wait(0.1);
  EXPECT_THAT(TakeCallsAsText(), HasSubstr("Recycle coroutine task [GiftButton-delay-2]"));
  EXPECT_THAT(askedAt(2), IsEmpty());
}

TEST_F(CoinRewards, ALoneCoinFliesToItsTargetAndGoes) {
  LaunchAt({});
  const Template<RewardRubby> lone{"Lone", [](Node& root) {
                                     root.Child("Effect").Inactive();
                                     root.Child("Ghost").Inactive();
                                     root.Add<RewardRubby>();
                                   }};
  Node& sheet = Sheet();
  Node& target = sheet.Child("Target").At(300, 500);
  const Ref coin = RewardRubby::Create(sheet, lone, target);
  Vec3 end{0};
  // The position is noted in the callback because the coin is gone by the time the wait is over.
  // The Ref then reads as empty, which the last check uses.
  coin->Play(0.9f, 0.2f, [&] { end = coin->node().localPosition(); });
  Wait(1);
  EXPECT_NEAR(end.y, 500, 0.5);
  EXPECT_FALSE(coin);
}

TEST_F(CoinRewards, AJellyButtonActsOnceAfterItsWobble) {
  LaunchAt({});
  Node& look = kit::PillLook(Sheet(), kit::Tone::Green, "Go");
  look.Add<JellyButton>().onPointUpEvent.Subscribe(Note("go"));
  // Both taps fall within one wobble. Nothing has happened after 0.25 s, and later there is a
  // single "go" and the scale is back at 1.
  Tap("Go");
  Tap("Go");
  Wait(0.25);
  EXPECT_TRUE(steps.empty());
  Wait(1);
  EXPECT_THAT(steps, ElementsAre("go"));
  EXPECT_THAT(driver->TakeSounds(), Contains("open"));
  EXPECT_FLOAT_EQ(look.localScale().x, 1);
}

}  // namespace
}  // namespace Lexivo
