/*
 * Checks that a prize awarded but not yet collected outlives a sudden kill, and that one already
 * being paid out is not paid again. The play runs in a child process that ends itself with
 * SIGKILL, which no handler can catch, so only what was already stored can count. The parent then
 * relaunches and compares the coins. AwaitPrize brings the game to one of the three waiting
 * prizes, and a Shared integer carries its worth from the child to the parent.
 */
#include <csignal>

#include "journeys/rough/child_process.h"
#include "meta/rewards_test.h"
#include "meta/wheels/turn_table_dialog.h"
#include "meta/win/win_dialog.h"

namespace Lexivo {
namespace {

// A prize that its dialog has awarded, and that waits there for a tap.
enum class Prize { ChapterGift, LevelWheel, GameWheel };

void PrintTo(Prize prize, std::ostream* out) {
  // Indexed by the enumerator's value, so the names must stay in the order of the enum.
  constexpr const char* kNames[] = {"ChapterGift", "LevelWheel", "GameWheel"};
  *out << kNames[static_cast<int>(prize)];
}

class PrizeTest : public RewardsTest {
 protected:
  static constexpr int kCoins = 250;

  // Plays up to the prize, and answers its coins.
  int AwaitPrize(Prize prize) {
    switch (prize) {
      case Prize::ChapterGift:
        // This first launch makes the level tables available. GetCount takes a chapter index from
        // zero, so 1 means chapter 2 and the save starts at that chapter's last level.
        LaunchAt({});
        EnterLevel({.chapter = 2, .level = GameManager::gameLevel->GetCount(1), .coins = kCoins});
        Open("WinDialog");
        Tap("OpenGiftButton");
        return 30;
      case Prize::LevelWheel:
        EnterLevel({.chapter = 1, .level = 1, .coins = kCoins});
        Open("WinDialog");
        Tap("Spin the Wheel");
        WaitUntil([] { return ShowsText("Collect"); }, "the prize");
        // This wheel really spins, so its prize is known only from the dialog, once "Collect" has
        // appeared.
        return std::stoi(Find<WinDialog>().resultCoinTest->text());
      case Prize::GameWheel:
        EnterLevel({.chapter = 2, .level = 2, .coins = kCoins});
        Open("TurnTableDialog");
        // The outcome is handed in without a spin, which is why 40 can be answered as a constant.
        Find<TurnTableDialog>().OnTurnTableFinish(GameLotteryType::Coin40);
        return 40;
    }
    throw std::logic_error("no such prize");
  }

 private:
  void Open(const std::string& dialog) {
    GameManager::gameDialog->Open(dialog);
    WaitForDialog(dialog);
  }
};

class OwedPrize : public PrizeTest, public testing::WithParamInterface<Prize> {};

TEST_P(OwedPrize, SurvivesAKillAfterAnotherRewardWasPaidWhileItWaited) {
  const Shared<int> prize;
  const std::string ending = RunInChild([&] {
    *prize = AwaitPrize(GetParam());
    // The next morning the login reward opens over it, and is paid.
    driver->SetPaused(true);
    // The clock moves while the game is paused, as it would for a player who left it overnight.
    driver->SetClock("2026-03-06 10:00:00");
    driver->SetPaused(false);
    WaitForDialog("DailyLotteryDialog");
    Tap("Claim");
    Tap("Collect");
    // The kill must wait until the login reward has been paid in full, with the older prize still
    // unclaimed.
    WaitForCoinsToLand();
    raise(SIGKILL);
  });
  ASSERT_EQ(ending, kKilled);

  Relaunch();
  constexpr int kFirstDayReward = 30;
  // For the chapter gift this is 250 + 30 + 30 = 310; losing the prize would leave 280.
  EXPECT_EQ(Coins(), kCoins + *prize + kFirstDayReward);
}

INSTANTIATE_TEST_SUITE_P(Each, OwedPrize, testing::Values(Prize::ChapterGift, Prize::LevelWheel, Prize::GameWheel));

// A way for the player to take a prize: a tap, perhaps a video after it, and what that pays, as a multiple.
struct Taking {
  Prize prize;
  const char* tap;
  bool watch;
  int times;
};

void PrintTo(const Taking& taking, std::ostream* out) {
  PrintTo(taking.prize, out);
  *out << " by " << taking.tap;
}

class PrizeTaken : public PrizeTest, public testing::WithParamInterface<Taking> {};

TEST_P(PrizeTaken, IsOwedNoLongerOnceItsCoinsFly) {
  const auto& [prize, tap, watch, times] = GetParam();
  const Shared<int> coins;
  const std::string ending = RunInChild([&] {
    *coins = AwaitPrize(prize);
    Tap(tap);
    if (watch) WatchVideo();
    WaitUntil([&] { return Showing("CoinAnimationDialog"); }, "coins to fly");
    // Strikes just after the coins take off. If the prize were still noted as owed at this point,
    // the relaunch would pay it a second time.
    Wait(0.1);
    raise(SIGKILL);
  });
  ASSERT_EQ(ending, kKilled);

  Relaunch();
  // For the game wheel with a video this is 250 + 40 * 3 = 370.
  EXPECT_EQ(Coins(), kCoins + *coins * times);
}

INSTANTIATE_TEST_SUITE_P(Each, PrizeTaken,
                         testing::Values(Taking{Prize::ChapterGift, "No, thanks", false, 1},
                                         Taking{Prize::ChapterGift, "Double It", true, 2},
                                         Taking{Prize::LevelWheel, "Collect", false, 1},
                                         Taking{Prize::GameWheel, "CloseButton", false, 1},
                                         Taking{Prize::GameWheel, "Get 3X with", true, 3}));

}  // namespace
}  // namespace Lexivo
