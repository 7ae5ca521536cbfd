/*
 * Drives the game to a chosen point and checks its reminder by the platform calls it makes, one
 * for the alarm and one for the texts. Each test launches or relaunches, then takes the recorded
 * calls and matches the JSON arguments of the last one. Taking empties the record, so asking about
 * one method also discards the calls of the others.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "game/managers.h"
#include "game/notifications/location_notification.h"
#include "game_support/game_test.h"
#include "host/saved_state.h"

namespace Lexivo {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class Reminder : public GameTest {
 protected:
  // The arguments, as JSON, of the latest such call since the last time of asking.
  std::string Sent(const std::string& method) {
    // Stays empty if the method was not called, which is how a switched-off reminder is told.
    std::string arguments;
    for (const auto& call : driver->TakeCalls()) {
      if (call.method == method) arguments = call.argumentsJson;
    }
    return arguments;
  }
  // Sets zero-based indices straight on the player data, so (0, 0) is Level 1-1, and has the texts
  // made again.
  std::string TextAt(int section, int level) {
    GameManager::playerData->currentSectionIndex = section;
    GameManager::playerData->currentLevelIndex = level;
    LocationNotification::SetNotification(true);
    return Sent("setNotificationText");
  }
};

TEST_F(Reminder, IsSetAtLaunchUnlessSwitchedOff) {
  LaunchAt({});
  EXPECT_THAT(Sent("setAlarm"), EndsWith("19,30,86400000]"));
  LaunchAt({.prefs = {{"IS_NOTIFICATION_ON", 0}}});
  EXPECT_THAT(Sent("setAlarm"), IsEmpty());
}

TEST_F(Reminder, ComesEveryThirdDayAfterThreeWereClosed) {
  LaunchAt({});
  // Has to be stored before the relaunch, as the alarm is set at launch.
  host::SaveState("reminder", {{"closeCount", 3}});
  Relaunch();
  // Three days in milliseconds: 3 * 86400000 = 259200000.
  EXPECT_THAT(Sent("setAlarm"), EndsWith("19,30,259200000]"));
}

TEST_F(Reminder, TellsOfTheLevelAheadAndOfAScoreWorthTelling) {
  LaunchAt({});
  const std::string letters = fmt::format("{}", fmt::join(GameManager::gameLevel->GetLevel(0, 0)->letters, ","));
  EXPECT_THAT(TextAt(0, 0), AllOf(HasSubstr("Only 98.5% people complete Level 1-1||You've got " + letters + "."),
                                  HasSubstr("stuck on a level with " + letters), EndsWith("a hand?||\"]")));
  EXPECT_THAT(TextAt(0, 1), HasSubstr("Only 97% "));
  GameManager::playerData->setScore(7);
  EXPECT_THAT(TextAt(40, 0), AllOf(HasSubstr("Only 1% "), HasSubstr("||You've connected 7 words"), EndsWith("now\"]")));
}

TEST_F(Reminder, InvitesToTheDailyPuzzleWhenThereIsNoLevelAhead) {
  for (const Save& save : {Save{.chapter = 5000}, Save{.chapter = 100, .level = 5000}}) {
    LaunchAt(save);
    EXPECT_THAT(Sent("setNotificationText"),
                HasSubstr(fmt::format("\"{0}||{0}||{0}||\"", GameManager::gameConfig->allLevelPassNotiText)));
  }
}

}  // namespace
}  // namespace Lexivo
