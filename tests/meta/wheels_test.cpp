/*
 * Tests the wheel inside a level: its spin, the button that offers it, the payment of each kind of
 * prize and the purchase it can sell. Every Wheel test starts with 250 coins, from which the
 * expected totals are reckoned. StopOn skips the spin and reports an outcome directly, so each
 * prize can be tested without chance. WheelOdds needs no game and counts the outcomes of both
 * wheels over a hundred evenly spread draws.
 */
#include <cmath>
#include <tuple>

#include "meta/rewards_test.h"
#include "meta/sale_records.h"
#include "meta/wheels/turn_table_button.h"
#include "meta/wheels/turn_table_dialog.h"
#include "services/store/iap.h"

namespace Lexivo {
namespace {

using enum GameLotteryType;

class Wheel : public RewardsTest {
 protected:
  void SetUp() override { EnterLevel({.chapter = 2, .level = 2, .coins = 250}); }

  TurnTableDialog& OpenWheel() {
    GameManager::gameDialog->Open("TurnTableDialog");
    WaitForDialog("TurnTableDialog");
    return Find<TurnTableDialog>();
  }
  void StopOn(GameLotteryType outcome) { OpenWheel().OnTurnTableFinish(outcome); }
  static int HintedLetters() {
    int shown = 0;
    // Each '1' in a word's progress stands for a shown letter, so the sum over the words gives the
    // hints received when nothing has been spelled.
    for (const std::string& word : GameManager::playerData->GetLvelBoxProgress())
      shown += std::ranges::count(word, '1');
    return shown;
  }
};

// The caption of the segment under the pointer.
std::string CaptionAtTheTop(const Node& disc) {
  // Measured in world space, so the rotation of the disc counts and the highest caption is the one
  // at the top.
  const auto height = [](const Node* segment) { return segment->Find("Text")->worldPosition().y; };
  return std::ranges::max(disc.children(), {}, height)->Find("Text")->Get<Label>()->text();
}

TEST_F(Wheel, RestsOnTheSegmentThatItPaysAtAnyFrameRate) {
  // Indexed by the outcome's value, so the captions must follow the order of the enum. "Hint"
  // appears twice, for the plain hint and for the one with a video.
  const std::string captions[] = {"Hint", "20", "Offer", "Hint", "100", "40"};
  driver->SetAds(host::AdSupply::None);
  for (const int framesPerSecond : {60, 5, 10, 15, 20, 25, 10, 5, 10, 15}) {
    TurnTableDialog& dialog = OpenWheel();
    Tap("Tap to Stop");
    // Coarse frames are the hard case: at 5 per second each step lasts 0.2 seconds, and the wheel
    // must still rest where its outcome says.
    driver->Wait(8, framesPerSecond);
    const GameTurnTable& wheel = *dialog.turnTable;
    ASSERT_EQ(wheel.state(), AbsTurnTable::State::Stop) << framesPerSecond;
    // Without ads the video hint must not come up. The caption could not tell it from the plain
    // hint, so the type is checked by itself.
    EXPECT_NE(wheel.type(), HintVideo);
    EXPECT_EQ(CaptionAtTheTop(wheel.node()), captions[static_cast<int>(wheel.type())]);
    dialog.Close();
    Wait(0.5);
  }
}

TEST_F(Wheel, ItsButtonComesAfterFiveMissesOrThreeOnceIgnored) {
  TurnTableButton& button = Find<TurnTableButton>();
  // The answer is the count that remains: 4 misses are kept, while the fifth brings the button and
  // starts again from 0.
  EXPECT_EQ(button.SetFailCount(4), 4);
  EXPECT_EQ(button.SetFailCount(5), 0);
  Wait(11.1);
  EXPECT_FALSE(button.isShowing());
  // The button went away unused during the wait, so three misses are now enough. Using it ends
  // that, and 4 misses are kept again below.
  EXPECT_EQ(button.SetFailCount(3), 0);
  Tap("TurnTableButton");
  WaitForDialog("TurnTableDialog");
  Wait(1);
  EXPECT_EQ(button.SetFailCount(4), 4);
  GameManager::playerData->setCoin(300);
  // With 300 coins even nine misses do not bring the button.
  EXPECT_EQ(button.SetFailCount(9), 9);
}

TEST_F(Wheel, AVideoMultipliesTheCoins) {
  StopOn(Coin20);
  Tap("Get 6X with");
  WatchVideo();
  WaitForCoinsToLand();
  Wait(0.5);
  // 250 + 20 * 6 = 370.
  EXPECT_EQ(Coins(), 370);
  EXPECT_FALSE(Showing("TurnTableDialog"));
}

TEST_F(Wheel, TheBackKeyNeitherLosesNorDoublesAPrize) {
  StopOn(Coin40);
  driver->Back();
  WaitForCoinsToLand();
  EXPECT_EQ(Coins(), 290);

  StopOn(Coin100);
  Tap("CloseButton");
  driver->Back();
  WaitForCoinsToLand();
  // 290 + 100 = 390. Back comes after the prize is already being closed, and a second payment
  // would give 490.
  EXPECT_EQ(Coins(), 390);
}

TEST_F(Wheel, APrizeWonIsPaidOnceEvenIfTheGameQuitsFirst) {
  StopOn(Coin100);
  Tap("CloseButton");
  WaitForCoinsToLand();
  EXPECT_EQ(Coins(), 350);

  StopOn(Coin40);
  Relaunch();
  // The 40 coins were never claimed, yet the relaunch adds them to the 350, and does not pay the
  // earlier 100 again.
  EXPECT_EQ(Coins(), 390);
}

TEST_F(Wheel, HintsAreGivenAfterItHasClosedButNotForAFailedVideo) {
  StopOn(Hint);
  Tap("Claim");
  Wait(2);
  EXPECT_EQ(HintedLetters(), 1);

  StopOn(HintVideo);
  Tap("Claim");
  WatchVideo();
  Wait(2);
  EXPECT_EQ(HintedLetters(), 2);

  driver->SetAds(host::AdSupply::Fail);
  StopOn(HintVideo);
  Tap("Claim");
  Wait(2);
  // The failed video gives neither a hint nor coins in its place, so the count stays at two.
  EXPECT_EQ(HintedLetters(), 2);
  EXPECT_EQ(Coins(), 250);
}

TEST_F(Wheel, TheOfferCanBeRetriedAndPaysOnce) {
  StopOn(Recharge);
  driver->SetNetwork(false);
  Tap("$0.99");
  WaitForDialog("NetErrorDialog");
  driver->SetNetwork(true);
  Tap("Retry");
  Tap("$0.99");
  Tap("BuyButton");
  WaitForCoinsToLand();
  EXPECT_FALSE(Showing("TurnTableDialog"));
  OpenWheel();
  Relaunch();
  // 250 + 480 = 730, unchanged by opening a new wheel and relaunching.
  EXPECT_EQ(Coins(), 730);
  EXPECT_TRUE(GameManager::playerData->isBuyAnyItem());
}

// And is recorded once, as its wheel would have recorded it: not by the wheel that shows.
TEST_F(Wheel, AnOfferBoughtFromAWheelThatHasGoneIsPaidAndClosesNoOther) {
  StopOn(Recharge);
  Tap("$0.99");
  WaitForDialog("HostStore");
  driver->TakeCalls();
  Tap("BuyButton");
  WaitForCoinsToLand();
  const std::vector<std::string> recordedByTheWheel = SaleRecords(driver->TakeCalls());
  ASSERT_THAT(recordedByTheWheel, testing::Not(testing::IsEmpty()));

  StopOn(Recharge);
  Tap("$0.99");
  WaitForDialog("HostStore");
  // The wheel that started the purchase is destroyed while the store is open, and another is then
  // stopped on the same offer. That one must not take the sale for its own and close.
  Find<TurnTableDialog>().node().Destroy();
  Wait(0.1);
  StopOn(Recharge);
  driver->TakeCalls();
  Tap("BuyButton");
  WaitForCoinsToLand();
  // 250 + 480 + 480 = 1210: one payment for each purchase.
  EXPECT_EQ(Coins(), 1210);
  EXPECT_TRUE(Showing("TurnTableDialog"));
  EXPECT_EQ(SaleRecords(driver->TakeCalls()), recordedByTheWheel);
}

TEST_F(Wheel, TheOfferIgnoresOtherProducts) {
  StopOn(Recharge);
  GameManager::iap->BuyProductID("coins_240_usd_0_99");
  Tap("BuyButton");
  Wait(3);
  EXPECT_TRUE(Showing("TurnTableDialog"));
  // 730 is what the offer itself would have brought, 250 + 480; the smaller pack must stay below
  // it.
  EXPECT_LT(Coins(), 730);
}

TEST(WheelOdds, AreAsPromised) {
  std::map<WinLotteryType, int> afterLevel;
  std::map<GameLotteryType, int> inLevel;
  for (int draw = 1; draw <= 100; ++draw) {
    // Draws from the middle of each hundredth, 0.005 to 0.995, keep clear of the bounds, where
    // float rounding could decide. A hundred draws make each count a percentage.
    ++afterLevel[WinTurnTable::OutcomeOf((static_cast<float>(draw) - 0.5f) / 100)];
    ++inLevel[GameTurnTable::OutcomeOf(draw)];
  }
  const auto shares = [](const auto& counts) {
    std::vector<int> inSegmentOrder;
    // A map runs in the order of its keys, so the counts follow the enum. An outcome that is never
    // drawn has no entry and would shorten the list.
    for (const auto& [outcome, count] : counts) inSegmentOrder.push_back(count);
    return inSegmentOrder;
  };
  EXPECT_THAT(shares(afterLevel), testing::ElementsAre(10, 30, 20, 8, 2, 30));
  EXPECT_THAT(shares(inLevel), testing::ElementsAre(5, 25, 20, 25, 5, 20));

  // Each bound belongs to the outcome below it, and the least step past it to the one above.
  const auto checkBounds = [](const auto& bounds, auto outcomeOf, auto past) {
    for (const auto& [bound, below, above] : bounds) {
      // For the wheel in a level, 25 must still give Coin20 and 26 already Coin40.
      EXPECT_EQ(outcomeOf(bound), below) << bound;
      EXPECT_EQ(outcomeOf(past(bound)), above) << bound;
    }
  };
  using Win = WinLotteryType;
  const std::tuple<float, Win, Win> afterLevelBounds[] = {{0.3f, Win::Coin10, Win::Coin10_2},
                                                          {0.6f, Win::Coin10_2, Win::Coin25},
                                                          {0.8f, Win::Coin25, Win::Coin_R},
                                                          {0.9f, Win::Coin_R, Win::Coin40},
                                                          {0.98f, Win::Coin40, Win::Coin120}};
  // The next float above the bound is the smallest step there is, so a bound placed even slightly
  // wrong is noticed.
  checkBounds(afterLevelBounds, &WinTurnTable::OutcomeOf, [](float bound) { return std::nextafter(bound, 1.f); });
  using Game = GameLotteryType;
  const std::tuple<int, Game, Game> inLevelBounds[] = {{25, Game::Coin20, Game::Coin40},
                                                       {45, Game::Coin40, Game::Coin100},
                                                       {50, Game::Coin100, Game::Hint},
                                                       {55, Game::Hint, Game::Recharge},
                                                       {75, Game::Recharge, Game::HintVideo}};
  checkBounds(inLevelBounds, &GameTurnTable::OutcomeOf, [](int bound) { return bound + 1; });
}

}  // namespace
}  // namespace Lexivo
