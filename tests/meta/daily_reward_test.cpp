/*
 * Checks the reward for the first launch of a day by restarting the game on chosen dates. The
 * stored login time decides whether a reward is due, and the stored count decides which day of the
 * week's row it is. Some days pay coins and others a spell of half-price hints.
 */
#include "game/managers.h"
#include "game_support/game_test.h"

namespace Lexivo {
namespace {

class LoginReward : public GameTest {
 protected:
  void ComeBackOn(int dayOfMarch) {
    // The clock is set through the options, so it takes a new launch to move to another day.
    options.now = fmt::format("2026-03-{:02} 10:00:00", dayOfMarch);
    Relaunch();
  }

  // Returns the coins that it paid.
  int Collect() {
    const int before = Coins();
    WaitForDialog("DailyLotteryDialog");
    Tap("Claim");
    Tap("Collect");
    Wait(3);
    return Coins() - before;
  }
};

TEST_F(LoginReward, AWeekPaysEachDayOnceAndAMissedDayStartsItAgain) {
  LaunchAt({});
  int day = 5;
  // Eight launches from the 6th to the 13th. The second and fifth days pay 15 and 30 minutes in
  // place of coins, and the eighth begins the row again with 30.
  for (const auto& [coins, minutes] :
       {std::pair{30, 0}, {0, 15}, {50, 0}, {60, 0}, {0, 30}, {90, 0}, {150, 0}, {30, 0}}) {
    ComeBackOn(++day);
    EXPECT_EQ(Collect(), coins) << day;
    // Collecting takes a few seconds off the time left, so it is rounded up to full minutes.
    EXPECT_EQ(std::chrono::ceil<std::chrono::minutes>(GameManager::playerData->GetHintCostHavleTime()).count(),
              minutes);
  }
  // The 13th again, which pays nothing. Then the 15th skips a day, so the row restarts.
  ComeBackOn(day);
  EXPECT_FALSE(Showing("DailyLotteryDialog"));
  ComeBackOn(day + 2);
  EXPECT_EQ(Collect(), 30);
}

TEST_F(LoginReward, AClockPutBackAndForwardAgainMakesNoNewDay) {
  LaunchAt({});
  ComeBackOn(6);
  EXPECT_EQ(Collect(), 30);
  // Neither the 5th nor the 6th is later than the stored login, which must stay at the 6th.
  for (const int day : {5, 6}) {
    ComeBackOn(day);
    EXPECT_FALSE(Showing("DailyLotteryDialog")) << day;
  }
  EXPECT_EQ(Prefs::GetString("LAST_LOGIN_NET_TIME"), "2026-03-06 10:00:00");
  ComeBackOn(7);
  // The second day pays hint time, hence no coins though the reward was collected.
  EXPECT_EQ(Collect(), 0);
  EXPECT_EQ(Prefs::GetInt("DAILY_LOTTERY_COUNT"), 2);
}

TEST_F(LoginReward, HalfPriceHintsRunOut) {
  // A count of 1 makes the next reward the second day's 15 minutes, which start just after 10:00.
  LaunchAt({.prefs = {{"DAILY_LOTTERY_COUNT", 1}}});
  ComeBackOn(6);
  Collect();
  driver->SetClock("2026-03-06 10:14:00");
  EXPECT_TRUE(GameManager::playerData->IsHintCostHavle());
  driver->SetClock("2026-03-06 10:16:00");
  EXPECT_FALSE(GameManager::playerData->IsHintCostHavle());
}

TEST_F(LoginReward, AStoredDayOutsideTheWeekCountsAsTheFirst) {
  for (const int stored : {-1, 7}) {
    LaunchAt({.prefs = {{"DAILY_LOTTERY_COUNT", stored}, {"LAST_LOGIN_NET_TIME", "2026-03-04 10:00:00"}}});
    EXPECT_EQ(Collect(), 30);
    EXPECT_EQ(Prefs::GetInt("DAILY_LOTTERY_COUNT"), 1);
  }
}

}  // namespace
}  // namespace Lexivo
