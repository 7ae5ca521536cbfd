// A player who knows every answer plays by touch alone: a short stretch, or with LEXIVO_FULL=1 the whole game.

#include <cstdlib>

#include "game/managers.h"
#include "game_support/challenge_player.h"
#include "game_support/main_road_test.h"
#include "game_support/snake_player.h"
#include "modes/daily/daily_puzzle_controller.h"
#include "modes/daily/game_daily_puzzle_level.h"
#include "modes/quiz/quiz_controller.h"
#include "modes/snake/dialogs/snake_win_dialog.h"

namespace Lexivo {
namespace {

// Only the variable's presence counts, so LEXIVO_FULL=0 also asks for the whole game.
int Stretch(int usually, int inFull) { return std::getenv("LEXIVO_FULL") ? inFull : usually; }
PlayerData& Player() { return *GameManager::playerData; }

class Playthrough : public MainRoadTest {
 protected:
  void PlayFromAFreshInstall(int chapters) {
    Launch();
    Tap("Accept");
    // Checked after each level, so a missed verse ends the run close to where it happened. With
    // section 3 unlocked, the last collected verse must be at least 2.
    while (Player().unlockSectionIndex() < chapters) {
      WinLevel();
      ASSERT_GE(Player().lastCompleteWisdom(), Player().unlockSectionIndex() - 1) << "a verse was left uncollected";
    }
  }
};

TEST_F(Playthrough, AFreshInstallCollectsTheVerseOfEveryChapter) {
  const int chapters = Stretch(5, 100);
  PlayFromAFreshInstall(chapters);
  EXPECT_EQ(Player().lastCompleteWisdom(), chapters - 1);
  // Once every level is passed there is no next one to open, and the game is expected in the
  // "Level" scene.
  const char* next = GameManager::gameLevel->IsAllLevelPass() ? "Level" : "Game";
  MoveOnUntil([&] { return Scenes::ActiveName() == next && !Showing("WinDialog"); }, next);
}

TEST_F(Playthrough, TheSameSeedGivesTheSameRun) {
  const auto run = [this] {
    // Each run gets a folder of its own, so the second starts as fresh as the first.
    const testing_support::TempDir folder;
    options.dataDir = folder.path();
    PlayFromAFreshInstall(3);
    auto outcome = std::tuple(Prefs::All(), driver->TakeSounds(), Clock::FrameCount());
    // The driver has to go before the folder, which is deleted when this function returns. What it
    // knows is therefore collected first.
    driver.reset();
    return outcome;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(Playthrough, ADailyPuzzleIsWonEachDay) {
  using namespace std::chrono;
  // The full run covers 46 * 8 = 368 days, more than a year.
  const int days = Stretch(9, 46 * 8);
  LaunchAt({.chapter = 7});
  Tap("DailyButton");
  for (int day = 1; day <= days; ++day) {
    WaitForScene("Crossy");
    Wait(0.6);
    for (const std::string& word : GameManager::gameDaily->CurrentLevel()->words) Spell(word);
    WaitForDialog("DailyDialog");
    ASSERT_EQ(Player().currentDailyIndex(), day);
    // Counted from 5 March 2026, so winning day 1 sets the clock to 6 March. The clock moves
    // before "Start" is tapped, so that the tap opens the next day's puzzle.
    const year_month_day next(sys_days(2026y / March / 5) + std::chrono::days(day));
    driver->SetClock(fmt::format("{}-{}-{} 10:00:00", int{next.year()}, unsigned{next.month()}, unsigned{next.day()}));
    if (day < days) Tap("Start");
  }
}

TEST_F(Playthrough, QuizRoundsFollowOneAnother) {
  LaunchAt({.chapter = 6});
  Tap("More Games");
  Tap("Bible Quiz");
  WaitForScene("Quiz");
  for (int round = 1; round <= Stretch(3, 60); ++round) {
    for (const Quiz::QuizQABean& qa : GameManager::gameQuiz->CurrentLevel()->qaBeans) {
      // A tap while the quiz is paused or a dialog is open would not count as an answer, so both
      // must be over before each question.
      WaitUntil([this] { return !Find<Quiz::QuizController>().isPaused && driver->Dialogs().empty(); }, qa.question);
      Tap("Answer" + qa.correct);
    }
    Tap("No, thanks");
    ASSERT_EQ(Player().currentQuizIndex(), round);
  }
}

TEST_F(Playthrough, ChallengesFollowOneAnother) {
  LaunchAt({.chapter = 12});
  Tap("More Games");
  Tap("Four Pictures Button");
  const int challenges = Stretch(3, 60);
  for (int number = 1; number <= challenges; ++number) {
    // The scene has the same name in every round, so the level's number is what shows that the
    // next challenge has come.
    WaitUntil([&] { return ShowsText(fmt::format("Level {}", number)); }, "the next challenge");
    WaitForScene("Challenge");
    ChallengePlayer(*driver).Solve();
    Tap("No, thanks");
  }
  EXPECT_EQ(Player().currentChallengeIndex(), challenges);
}

TEST_F(Playthrough, SnakeLevelsAreWonWithThreeStars) {
  LaunchAt({.chapter = 12});
  Tap("More Games");
  Tap("Verse Snake");
  WaitForScene("Snake");
  for (int number = 1; number <= Stretch(2, 60); ++number) {
    SnakePlayer(*driver).PlayToTheEnd();
    WaitForDialog("SnakeWinDialog");
    Tap("TapButton1");
    Wait(2.5);
    // The sprite's name tells whether a star was won, so all of them must show "star".
    for (const auto& star : Find<Snake::SnakeWinDialog>().starImage) EXPECT_EQ(star->SpriteName(), "star") << number;
    Tap("No, thanks");
    // Without this, the next round could take the old dialog for its own win.
    WaitUntil([this] { return !Showing("SnakeWinDialog"); }, "the next level");
    ASSERT_EQ(Player().currentSnakeIndex(), number);
  }
}

}  // namespace
}  // namespace Lexivo
