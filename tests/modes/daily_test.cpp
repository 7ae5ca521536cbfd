/*
 * Plays the daily puzzle by spelling the words of the current level, then leaves, relaunches or
 * moves the clock. The saved index names the level, and the saved progress is a comma-separated
 * list of words with one flag per letter, from which the board is rebuilt on return. Solving a
 * puzzle moves the index on and pays through the calendar dialog, and the next puzzle has to wait
 * for a new day. The remaining tests measure the board's layout and the time that toasts and
 * praise spend on it.
 */
#include "game/managers.h"
#include "game_support/game_test.h"
#include "meta/coins/gift_button.h"
#include "modes/daily/daily_puzzle_controller.h"
#include "modes/daily/daily_puzzle_letter_content.h"
#include "modes/daily/daily_puzzle_word_content.h"

namespace Lexivo {
namespace {

class DailyPuzzle : public GameTest {
 protected:
  void Enter() {
    Tap("DailyButton");
    WaitForScene("Crossy");
    Wait(0.6);
  }
  void EnterWith(const Prefs::Values& prefs = {}) {
    LaunchAt({.chapter = 7, .prefs = prefs});
    Enter();
  }
  void SpellAll() {
    for (const std::string& word : Words()) Spell(word);
  }
  static std::vector<std::string> Words() { return GameManager::gameDaily->CurrentLevel()->words; }
  // The position of the level with the most words.
  int Fullest() {
    LaunchAt({.chapter = 7});
    int fullest = 0;
    for (std::size_t index = 0, most = 0; !GameManager::gameDaily->IsAllLevelPass(); ++index) {
      // The comma puts both assignments under the one condition.
      if (Words().size() > most) most = Words().size(), fullest = static_cast<int>(index);
      GameManager::playerData->setCurrentDailyIndex(static_cast<int>(index) + 1);
    }
    return fullest;
  }
  static DailyPuzzleWordContent& Board() { return Find<DailyPuzzleWordContent>(); }
  static std::string Saved() { return Prefs::GetString(PlayerData::DAILY_LEVEL_BOX_PROGRESS); }
  // Pending coins count too, as some of what was earned may not have reached the counter yet.
  static int Owned() { return Coins() + GameManager::playerData->pendingCoins(); }
};

TEST_F(DailyPuzzle, AWinPaysItsCellAndItsVideoAndTheNextOpensAfterMidnight) {
  EnterWith();
  SpellAll();
  const int beforeTheCalendar = Owned();
  WaitForDialog("DailyDialog");
  Tap("VideoButton");
  Wait(6);
  Tap("ContinueButton");
  Wait(4);
  // The calendar adds 50 for its cell and 100 for the video to what was owned once the words were
  // spelled.
  EXPECT_EQ(Coins(), beforeTheCalendar + 50 + 100);
  EXPECT_EQ(Saved(), "");

  driver->Back();
  WaitForScene("Home");
  Tap("DailyButton");
  WaitForDialog("DailyDialog");
  EXPECT_FALSE(driver->Press("Start"));
  // The button was dead a moment ago on the same day; one second past midnight is enough to open
  // the next puzzle.
  driver->SetClock("2026-03-06 00:00:01");
  Tap("Start");
  WaitForScene("Crossy");
  EXPECT_EQ(Find<DailyPuzzleController>().levelBean->index, 1);
}

TEST_F(DailyPuzzle, AClockPutBackDuringAPuzzleOpensNoOtherThatDay) {
  EnterWith();
  driver->SetClock("2026-03-04 10:00:00");
  SpellAll();
  WaitForDialog("DailyDialog");
  // Neither the day the puzzle was begun on nor the earlier day it was finished on may open
  // another.
  for (const char* day : {"2026-03-05 10:00:00", "2026-03-04 10:00:00"}) {
    options.now = day;
    Relaunch();
    Tap("DailyButton");
    WaitForDialog("DailyDialog");
    EXPECT_FALSE(driver->Press("Start")) << day;
    EXPECT_EQ(Scenes::ActiveName(), "Home");
  }
}

TEST_F(DailyPuzzle, FoundAndHintedWordsComeBackAfterLeaving) {
  EnterWith();
  Spell("TWICE");
  Tap("HintButton");
  Tap("HomeButton");
  WaitForScene("Home");
  Enter();
  // The hint uncovers the first letter of ICE and costs 120 of the 500 coins. A word that is
  // merely hinted is saved but not counted, hence one of six.
  EXPECT_EQ(Saved(), "ICE:100,TWICE:11111");
  EXPECT_TRUE(ShowsText("1 of 6 words"));
  EXPECT_EQ(Coins(), 380);
}

TEST_F(DailyPuzzle, LeavingAfterTheLastWordKeepsTheWinAndPaysItOnce) {
  EnterWith();
  SpellAll();
  const int owned = Owned();
  // Tapped right after the last word, while the win is still to come. The tap must not start
  // loading another scene.
  Tap("HomeButton");
  EXPECT_FALSE(GameManager::gameScene->loadingScene());
  Relaunch();
  Enter();
  WaitForDialog("DailyDialog");
  Relaunch();
  EXPECT_EQ(Coins(), owned + 50);
  EXPECT_EQ(GameManager::playerData->currentDailyIndex(), 1);
}

TEST_F(DailyPuzzle, BrokenSavedEntriesAreDroppedAndNeverCount) {
  // Six entries have a full set of flags, as many as the puzzle has words, so counting them
  // blindly would take it for solved. The repeated ICE counts once and words foreign to the level
  // do not count.
  EnterWith({{"DAILY_LEVEL_BOX_PROGRESS", "ICE:111,ICE:111,TIE,CAT:111,DOG:111,EEL:111,FOX:111,WET:1"}});
  EXPECT_EQ(Board().answerCount, 1);
  EXPECT_EQ(Board().words.size(), 2u);
}

TEST_F(DailyPuzzle, TheFullestBoardKeepsItsWordsApartAndInside) {
  // Fullest launches a game of its own, but as an argument it has finished before EnterWith
  // launches the one under test.
  EnterWith({{"CURRENT_DAILY_INDEX", Fullest()}});
  SpellAll();
  const Rect area = Board().node().worldBounds();
  for (const auto& word : Board().words) {
    const Rect bounds = word->node().worldBounds();
    EXPECT_TRUE(bounds.min.x > area.min.x - 0.01f && bounds.max.x < area.max.x + 0.01f) << word->word();
    for (const auto& other : Board().words) {
      // An overlap without width or height has no area, so words may touch at their edges.
      const Vec2 shared = bounds.Intersection(other->node().worldBounds()).size();
      EXPECT_TRUE(word == other || shared.x * shared.y == 0) << word->word() << " lies on " << other->word();
    }
  }
}

TEST_F(DailyPuzzle, AToastAndThePraiseTakeTurnsAtTheFootOfTheBoardAndLeaveItsWordsInSightOnEveryShape) {
  const int fullest = Fullest();
  for (const Vec2 size : {Vec2(1440, 1920), Vec2(1080, 1920), Vec2(1080, 2520)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    options.size = size;
    EnterWith({{"CURRENT_DAILY_INDEX", fullest}, {"DAILY_LEVEL_BOX_PROGRESS", ""}});
    const std::vector<std::string> words = Words();
    // The board at its fullest, and a word found again as the praise for the last one pops up.
    std::for_each(words.begin(), words.end() - 2, [&](const std::string& word) { Spell(word); });
    Spell(words.front());
    const auto& tiles = Find<DailyPuzzleLetterContent>().letterBlocks;
    // The finger stays down on two tiles, which keeps the selection on show while the foot of the
    // board is watched.
    driver->Down(Driver::CenterOf(tiles[0]->node()));
    driver->Move(Driver::CenterOf(tiles[1]->node()));
    // Once the words have moved to make room for the last one.
    const std::vector<std::string> wheel = {"Wheel/SelectedPanel", "Wheel/wheel_plate", "Wheel/LetterBlock"};
    WatchTheFootOfTheBoard(0.5, wheel);
    const FootTurns praiseFirst = WatchTheFootOfTheBoard(4.5);
    // The praise goes first and the toast waits for it, then still gets its full 3 s.
    EXPECT_GT(praiseFirst.praise, 0.5);
    EXPECT_NEAR(praiseFirst.toast, 3, 0.1);
    driver->Up();
    Wait(1);
    // And a toast ended by the praise for the next word.
    Spell(words.front());
    // One of the two words left out above, so it is new and earns praise. The last word stays
    // unfound, or the puzzle would be solved.
    Spell(words.end()[-2]);
    const FootTurns toastFirst = WatchTheFootOfTheBoard(2, wheel);
    EXPECT_GT(toastFirst.praise, 1);
    EXPECT_EQ(toastFirst.toast, 0);
  }
}

TEST_F(DailyPuzzle, APositionThatNamesNoLevelKeepsTheModeClosed) {
  // One index lies before the first level, the other is 46 * 8 = 368.
  for (const int index : {-1, 46 * 8}) {
    LaunchAt({.chapter = 7, .prefs = {{"CURRENT_DAILY_INDEX", index}}});
    Tap("DailyButton");
    EXPECT_TRUE(ShowsText("Wait for new levels update"));
  }
}

TEST_F(DailyPuzzle, TheGiftButtonPaysForAVideoComesBackAndRestsOnceThePuzzleIsSolved) {
  EnterWith();
  GameManager::playerData->setAleardyShowVideoHint(true);
  const int gift = GiftButton::GetRewardCount();
  Tap("GiftButton");
  Tap("ContinueButton");
  WaitUntil([&] { return Coins() == 500 + gift; }, "the gift");
  EXPECT_THAT(TakeCallsAsText(), testing::HasSubstr("daily_puzzle_button"));

  Wait(4);
  SpellAll();
  // The button still takes the press once the last word is found, but no video may open.
  ASSERT_TRUE(driver->Press("GiftButton"));
  Wait(0.3);
  EXPECT_FALSE(Showing("HostAd"));
}

}  // namespace
}  // namespace Lexivo
