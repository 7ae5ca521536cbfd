/*
 * Checks the home screen: where Play leads, how the daily button passes from hidden to locked to
 * open, how the daily guide lifts it above the dim, when the daily reward appears, and what Back
 * does. The tests launch at a chapter that puts the screen in the wanted state, act through the
 * driver, and wait for a scene or dialog. Draw order is judged from the driver's list of screen
 * nodes. The SideModes tests cover the menu of other games and which of them it recommends.
 */
#include "game/home/entrancepanel.h"
#include "game/home/home_controller.h"
#include "game/managers.h"
#include "game/side_modes/modle_dialog.h"
#include "game/widgets/jelly_button.h"
#include "game_support/game_test.h"
#include "meta/coins/coin_reward.h"

namespace Lexivo {
namespace {

class Home : public GameTest {
 protected:
  struct Drawn {
    std::vector<std::string> parts;    // Of the daily button, with all that is drawn with it.
    std::vector<std::string> beneath;  // Those of them drawn before the dialog, whose own node holds its dim.
  };
  // Relies on the screen nodes coming in drawing order: parts of the button met before the
  // dialog's own node lie beneath its dim. If the dialog isn't drawn at all, every part counts as
  // beneath.
  Drawn DailyButtonAgainst(const std::string& dialog) {
    Drawn drawn;
    bool dialogDrawn = false;
    for (const auto& node : ScreenNodes()) {
      const std::string path = node["path"];
      dialogDrawn = dialogDrawn || path == dialog;
      // The prefix takes in the button's descendants too, and whatever else in the row starts with
      // the same name.
      if (!path.starts_with("Canvas/Entrancepanel/Bottom/Row/Daily")) continue;
      const std::string part = path.substr(path.rfind('/') + 1);
      drawn.parts.push_back(part);
      if (!dialogDrawn) drawn.beneath.push_back(part);
    }
    return drawn;
  }
};

TEST_F(Home, PlayLeadsToTheNextLevelOrToTheChaptersOnceAllArePassed) {
  LaunchAt({.chapter = 3});
  Tap("Play");
  WaitForScene("Game");

  // The count is read from the game still running, before LaunchAt replaces it. One chapter past
  // the last means that none is left to play.
  LaunchAt({.chapter = GameManager::gameLevel->GetCount() + 1});
  Tap("Play");
  WaitForScene("Level");
  driver->Back();
  WaitForScene("Home");
}

TEST_F(Home, ThePlayButtonBreathesAndLeadsOnOnlyOnceItsWobbleIsOver) {
  LaunchAt({.chapter = 3});
  const Node& play = Find<PlayButton>().node();
  // Steps one frame at a time, because the breath's peak would be missed by looking only at the
  // end.
  const auto largestScaleIn = [&](double seconds) {
    float largest = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) Wait(1.0 / 60), largest = std::max(largest, play.localScale().x);
    return largest;
  };
  EXPECT_NEAR(largestScaleIn(2), 1.05f, 0.01f);

  driver->TakeSounds();
  driver->Down(Driver::CenterOf(play));
  Wait(0.5);
  // While held, the button must rest at exactly the pressed scale. If the breath still ran, it
  // would pull the value away from 1.1.
  EXPECT_FLOAT_EQ(play.localScale().x, 1.1f) << "the breath fights the press";
  driver->Up();
  // 0.35 seconds after the release the wobble is still running, so there is neither a load nor a
  // sound. By 0.45 both must have come.
  Wait(0.35);
  EXPECT_FALSE(GameManager::gameScene->loadingScene());
  EXPECT_THAT(driver->TakeSounds(), testing::IsEmpty());
  Wait(0.1);
  EXPECT_TRUE(GameManager::gameScene->loadingScene());
  EXPECT_THAT(driver->TakeSounds(), testing::ElementsAre("open"));
  WaitForScene("Game");
}

TEST_F(Home, TheDailyButtonIsHiddenThenLockedThenOpen) {
  LaunchAt({.chapter = 1, .level = 2});
  EXPECT_FALSE(driver->Press("DailyButton"));

  LaunchAt({.chapter = 5});
  Tap("DailyButton");
  Wait(0.5);
  // Index 4 is chapter 5, so the message names that chapter's last level, whichever number it has.
  EXPECT_TRUE(ShowsText(fmt::format("Complete level 5-{} to unlock", GameManager::gameLevel->GetCount(4))));

  LaunchAt({.chapter = 6, .prefs = {{"SHOULD_SHOW_HOME_DAILY_POINT", 1}}});
  EXPECT_TRUE(Find<HomeController>().dailyRedPoint->active());
  Tap("DailyButton");
  WaitForScene("Crossy");
  // Using the button also clears the red point for later visits.
  EXPECT_FALSE(GameManager::playerData->shouldShowHomeDailyPoint());
}

TEST_F(Home, TheDailyButtonOpensNoPuzzleWhenTodaysIsDoneOrNoneIsLeft) {
  // The last puzzle was done at the current time, so today's is used up and the calendar comes up
  // instead.
  LaunchAt({.chapter = 6, .prefs = {{"LAST_DAILY_TIME", options.now}, {"CURRENT_DAILY_INDEX", 1}}});
  Tap("DailyButton");
  WaitForDialog("DailyDialog");

  // An index far beyond the puzzles there are, so a message is shown and the scene isn't changed.
  LaunchAt({.chapter = 6, .prefs = {{"CURRENT_DAILY_INDEX", 100000}}});
  Tap("DailyButton");
  Wait(0.5);
  EXPECT_TRUE(ShowsText("Wait for new levels update"));
}

TEST_F(Home, TheDailyGuideLiftsTheDailyButtonWholeUntilItIsClosedOrTheButtonUsed) {
  const Prefs::Values pointedAt = {{"SHOULD_SHOW_HOME_DAILY_DIALOG", 1}, {"SHOULD_SHOW_HOME_DAILY_POINT", 1}};
  LaunchAt({.chapter = 6, .prefs = pointedAt});
  WaitForDialog("HomeDailyGuideDialog");
  const Drawn lifted = DailyButtonAgainst("HomeDailyGuideDialog");
  // Guards the next check, which would also pass if no part of the button had been found.
  EXPECT_THAT(lifted.parts, testing::IsSupersetOf({"gift", "Pill", "Text", "Badge"}));
  EXPECT_THAT(lifted.beneath, testing::IsEmpty());
  // A tap on the dim, away from the button, closes the guide.
  driver->Tap({540, 200});
  Wait(0.5);
  ASSERT_FALSE(Showing("HomeDailyGuideDialog"));
  Tap("More Games");
  WaitForDialog("ModleDialog");
  const Drawn underTheMenu = DailyButtonAgainst("ModleDialog");
  // Under an ordinary dialog the whole button must be beneath again, which shows that the lift was
  // undone.
  EXPECT_EQ(underTheMenu.beneath, underTheMenu.parts);

  Prefs::Values doneToday = pointedAt;
  doneToday.insert({{"LAST_DAILY_TIME", options.now}, {"CURRENT_DAILY_INDEX", 1}});
  LaunchAt({.chapter = 6, .prefs = doneToday});
  WaitForDialog("HomeDailyGuideDialog");
  // The other way out: using the button closes the guide by itself. Today's puzzle is done, so the
  // calendar opens over Home and the draw order can be checked there.
  Tap("DailyButton");
  WaitForDialog("DailyDialog");
  EXPECT_FALSE(Showing("HomeDailyGuideDialog"));
  const Drawn underTheCalendar = DailyButtonAgainst("DailyDialog");
  EXPECT_EQ(underTheCalendar.beneath, underTheCalendar.parts);
}

TEST_F(Home, ADialogOverTheDailyGuideCoversTheLiftedButtonAndTakesItsTaps) {
  LaunchAt({.chapter = 6, .prefs = {{"SHOULD_SHOW_HOME_DAILY_DIALOG", 1}, {"SHOULD_SHOW_HOME_DAILY_POINT", 1}}});
  WaitForDialog("HomeDailyGuideDialog");
  // Kept from before the reward appears, so that the later tap aims at the covered button.
  const Vec2 daily = Driver::CenterOf(*Find<Entrancepanel>().dailyButton);
  // The date changes while the game is paused, and resuming makes it notice the new day and open
  // the reward over the guide.
  driver->SetPaused(true);
  driver->SetClock("2026-03-06 08:00:00");
  driver->SetPaused(false);
  WaitForDialog("DailyLotteryDialog");
  const Drawn underTheReward = DailyButtonAgainst("DailyLotteryDialog");
  EXPECT_EQ(underTheReward.beneath, underTheReward.parts);

  driver->Tap(daily);
  // Long enough for the wobble to end and a load to begin, had the tap reached the button.
  Wait(1.5);
  EXPECT_EQ(Scenes::ActiveName(), "Home");
  EXPECT_FALSE(GameManager::gameScene->loadingScene());
  EXPECT_THAT(driver->Dialogs(), testing::ElementsAre("HomeDailyGuideDialog", "DailyLotteryDialog"));
  const int coins = Coins();
  Tap("Claim");
  Tap("Collect");
  // The coins fly in a dialog of their own, so the total is read only when the guide alone is
  // left.
  WaitUntil([this] { return driver->Dialogs() == std::vector<std::string>{"HomeDailyGuideDialog"}; }, "the coins");
  EXPECT_EQ(Coins(), coins + 30);

  // With the reward gone the guide must lift the same parts again, and the button must work once
  // more.
  const Drawn liftedAgain = DailyButtonAgainst("HomeDailyGuideDialog");
  EXPECT_EQ(liftedAgain.parts, underTheReward.parts);
  EXPECT_THAT(liftedAgain.beneath, testing::IsEmpty());
  driver->Tap(daily);
  WaitForScene("Crossy");
}

TEST_F(Home, ANewDayBringsTheDailyRewardOnResuming) {
  LaunchAt({});
  driver->SetPaused(true);
  driver->SetClock("2026-03-06 08:00:00");
  driver->SetPaused(false);
  WaitForDialog("DailyLotteryDialog");
}

TEST_F(Home, TheDailyRewardIsNotSpentOnASceneThatIsBeingLeft) {
  const auto aNewDay = [this] {
    driver->SetPaused(true);
    driver->SetClock("2026-03-06 08:00:00");
    driver->SetPaused(false);
  };
  // While the play button wobbles the scene stays, and the reward that comes then covers the button.
  LaunchAt({.chapter = 3});
  Tap("Play");
  aNewDay();
  WaitForDialog("DailyLotteryDialog");
  Wait(1);
  EXPECT_EQ(Scenes::ActiveName(), "Home");

  LaunchAt({.chapter = 3});
  Tap("Play");
  // Half a second after the tap the wobble is over and the scene is already being left, unlike in
  // the first half of the test.
  Wait(0.5);
  aNewDay();
  WaitForScene("Game");
  // The date isn't changed again here. The reward can come only if the earlier resume, during the
  // change of scene, left it unspent.
  driver->SetPaused(true);
  driver->SetPaused(false);
  WaitForDialog("DailyLotteryDialog");
}

TEST_F(Home, AFrontierPastItsChaptersEndGoesOnWithTheNextChapter) {
  // Chapter 3 has fewer than 99 levels, so play goes on at 4-1, and that still counts as the
  // frontier.
  LaunchAt({.chapter = 3, .level = 99});
  Tap("Play");
  WaitForScene("Game");
  EXPECT_TRUE(ShowsText("Level 4-1"));
  EXPECT_TRUE(GameManager::playerData->IsLast());
}

TEST_F(Home, BackQuitsOnlyWhenNoDialogShows) {
  LaunchAt({});
  Tap("More Games");
  WaitForDialog("ModleDialog");
  // Leaves the menu showing, but no longer current.
  GameManager::gameDialog->Open("VerseClickGuideDialog")->Close();
  // The menu is still on the screen, so Back must close it and not quit.
  Wait(0.5);
  driver->Back();
  Wait(1);
  ASSERT_FALSE(driver->HasQuit());
  EXPECT_FALSE(Showing("ModleDialog"));

  // The flying coins show as a dialog as well, and Back must not quit the game until they have
  // landed.
  PayCoins({.amount = 10, .from = "test"});
  driver->Back();
  Wait(0.1);
  ASSERT_FALSE(driver->HasQuit());
  WaitUntil([this] { return !Showing("CoinAnimationDialog"); }, "the coins to land");

  driver->Back();
  Wait(0.1);
  EXPECT_TRUE(driver->HasQuit());
}

using SideModes = GameTest;

TEST_F(SideModes, StandInOpeningOrderAndOpenByChapter) {
  LaunchAt({.chapter = 5});
  Tap("More Games");
  WaitForDialog("ModleDialog");
  const auto& menu = Find<ModleDialog>();
  // A greater y is higher on the screen, so the order from the top is quiz, challenge, snake.
  EXPECT_GT(menu.quizButton->node().worldPosition().y, menu.challengeButton->node().worldPosition().y);
  EXPECT_GT(menu.challengeButton->node().worldPosition().y, menu.snakeButton->node().worldPosition().y);
  EXPECT_FALSE(menu.quizMask->active());
  // A mask lies over a mode that is still locked. At chapter 5 only the quiz of these three is
  // open.
  EXPECT_TRUE(menu.challengeMask->active() && menu.snakeMask->active());

  Tap("Four Pictures Button");
  Wait(0.5);
  EXPECT_TRUE(ShowsText("Pass level 7-1 to unlock"));
  Tap("Bible Quiz Button");
  WaitForScene("Quiz");
}

TEST_F(SideModes, OneWithNoLevelsLeftIsNeitherOpenedNorRecommended) {
  constexpr int kPastTheEnd = 100000;
  LaunchAt({.chapter = 5});
  PlayerData& player = *GameManager::playerData;
  // Challenge is recommended first although it is still locked at chapter 5. As each mode runs out
  // of levels the choice moves on to snake, then quiz, then none.
  EXPECT_EQ(ModleOrder().GetModleGuideType(), ModleType::Challenge);
  player.setCurrentChallengeIndex(kPastTheEnd);
  EXPECT_EQ(ModleOrder().GetModleGuideType(), ModleType::Snake);
  player.setCurrentSnakeIndex(kPastTheEnd);
  EXPECT_EQ(ModleOrder().GetModleGuideType(), ModleType::Quiz);
  // The quiz still has levels at this point, so not all modes are passed yet.
  EXPECT_FALSE(GameManager::gameStatus->IsAllModelPassed());
  player.setCurrentQuizIndex(kPastTheEnd);
  EXPECT_EQ(ModleOrder().GetModleGuideType(), ModleType::None);
  EXPECT_TRUE(GameManager::gameStatus->IsAllModelPassed());

  Tap("More Games");
  WaitForDialog("ModleDialog");
  Tap("Bible Quiz Button");
  // Long enough for a scene change to show itself, so that still being at Home means the quiz was
  // not opened.
  Wait(1.5);
  EXPECT_TRUE(ShowsText("More levels are coming soon!"));
  EXPECT_EQ(Scenes::ActiveName(), "Home");
}

}  // namespace
}  // namespace Lexivo
