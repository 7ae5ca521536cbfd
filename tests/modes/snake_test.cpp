/*
 * Steers the snake over real and made-up courses and checks its length, the words caught, the
 * stars, the coins and the verse panels. A course is a list of rows and a row a list of cells, one
 * per lane from the left. Enter puts a course into the first level before the scene loads, KeepTo
 * holds the snake in a lane, and OpenResults goes on to the stars. The snake starts with four
 * segments, and the outcome of a run follows from what its lane costs or gives.
 */
#include "modes/snake/body/snake.h"

#include "game/managers.h"
#include "game_support/game_test.h"
#include "game_support/snake_player.h"
#include "modes/snake/dialogs/snake_win_dialog.h"
#include "modes/snake/map/book_item.h"
#include "modes/snake/map/snake_game_map.h"
#include "modes/snake/screen_adapt.h"
#include "modes/snake/snake_controller.h"
#include "modes/snake/verse/lection_content.h"

namespace Lexivo::Snake {
namespace {

using Course = std::vector<SnakeLevelLineBean>;

// For a snake that keeps to the left lane. A miss costs one segment.
const SnakeLevelLineBean kCatch{{"<In>", "[On]", "[At]", "[]"}};
// Angle brackets hold the word to catch and square ones a wrong word; here the wrong one lies in
// the left lane.
const SnakeLevelLineBean kMiss{{"[A]", "<In>", "[At]", "[]"}};
// Empty square brackets are a stone, and the round ones below are food.
const SnakeLevelLineBean kStone{{"[]"}};
const SnakeLevelLineBean kFood{{"()"}};

class SnakeGame : public GameTest {
 protected:
  void LaunchAtLevel(int index = 0) { LaunchAt({.chapter = 12, .prefs = {{"CURRENT_SNAKE_INDEX", index}}}); }

  void Enter() {
    Tap("More Games");
    WaitForDialog("ModleDialog");
    Tap("Verse Snake");
    WaitForScene("Snake");
  }

  // Starts a first level of one's own.
  void Enter(const Course& course, const std::string& verse = "In the beginning") {
    // The launch comes first because the level list is changed in the running game, and the scene
    // is entered last so that it starts with the new course.
    LaunchAtLevel();
    GameManager::gameSnake->levelInfos[0] = {.genesis = "John 1:1", .lection = verse, .wordCount = 3, .lines = course};
    Enter();
  }

  // Steers for 30 frames and lets go; the tests rely on the snake staying there. A lane of 0.5
  // lies between the first two.
  void KeepTo(float lane) {
    SnakePlayer player(*driver);
    for (int frame = 0; frame < 30; ++frame) player.SteerTo(lane);
    player.Lift();
  }

  void OpenResults() {
    WaitForDialog("SnakeWinDialog");
    Tap("TapButton1");
    // Gives the stars time to light up before LitStars reads their sprites.
    Wait(2.5);
  }

  void WatchVideo() {
    WaitForDialog("HostAd");
    Tap("ContinueButton");
    Wait(1);
  }

  static int LitStars() {
    return std::ranges::count_if(Find<SnakeWinDialog>().starImage,
                                 [](auto& star) { return star->SpriteName() == "star"; });
  }
  static int Length() { return Controller().snake->nodesCount(); }
  static int LevelIndex() { return GameManager::playerData->currentSnakeIndex(); }

  static std::string TextOf(const LectionContent& panel) {
    std::string text;
    for (const auto& item : panel.itemList()) text += item->letterText->text();
    return text;
  }
};

TEST_F(SnakeGame, APerfectRunFillsTheBookAndAVideoDoublesItsCoins) {
  LaunchAtLevel();
  Enter();
  EXPECT_EQ(Length(), 4);
  SnakePlayer(*driver).PlayToTheEnd();
  EXPECT_TRUE(ShowsText("Word: 9/9"));
  // Runs of spaces are allowed because a word that does not fit is moved to the next row and the
  // gap filled.
  EXPECT_THAT(TextOf(*Find<BookItem>().lectionContent), testing::MatchesRegex("THE LORD IS MY +SHEPHERD; I.*WANT. *"));
  EXPECT_EQ(TextOf(*Find<BookItem>().genesisContent), "PSALM 23:1 ");
  OpenResults();
  EXPECT_EQ(LitStars(), 3);

  Tap("VideoButton");
  WatchVideo();
  WaitUntil([&] { return !Showing("SnakeWinDialog"); }, "the next level");
  // Three stars are worth 50 coins, doubled to 100 on top of 500.
  EXPECT_EQ(Coins(), 600);
  EXPECT_EQ(LevelIndex(), 1);
  EXPECT_EQ(Controller().levelBean(), &GameManager::gameSnake->levelInfos[1]);
  EXPECT_FALSE(Controller().isPaused);
}

TEST_F(SnakeGame, StarsAndCoinsFollowTheWordsCaught) {
  // The coins are the caught share of 50, rounded down: two of three words give 33, one gives 16.
  // Three misses take three of the four segments, so even the last case reaches the finish.
  const struct {
    Course course;
    int stars, coins;
  } cases[] = {{{kCatch, kCatch, kCatch}, 3, 50},
               {{kCatch, kMiss, kCatch}, 2, 33},
               {{kMiss, kMiss, kCatch}, 1, 16},
               {{kMiss, kMiss, kMiss}, 0, 0}};
  for (const auto& [course, stars, coins] : cases) {
    SCOPED_TRACE(stars);
    Enter(course);
    KeepTo(0);
    OpenResults();
    EXPECT_EQ(LitStars(), stars);
    Tap("No, thanks");
    Relaunch();  // While the coins are still in the air.
    EXPECT_EQ(Coins(), 500 + coins);
    // The level counts as played even without a star.
    EXPECT_EQ(LevelIndex(), 1);
  }
}

TEST_F(SnakeGame, TheHardestLevelIsFairAtThirtyFramesOnAWideScreenAndLeadsHome) {
  options.size = {1200, 1600};
  LaunchAtLevel(59);
  Enter();
  SnakePlayer(*driver, 30).PlayToTheEnd();
  EXPECT_THAT(driver->TakeSounds(), testing::Contains("level_pass"));
  EXPECT_GE(Length(), 4);
  driver->SetAds(host::AdSupply::None);
  OpenResults();
  EXPECT_EQ(LitStars(), 3);
  Tap("Collect");
  WaitForScene("Home");
  EXPECT_TRUE(GameManager::gameSnake->IsAllLevelPass());
}

TEST_F(SnakeGame, AReplayForAVideoStartsAfreshAndMakesNoNewNodes) {
  // The left lane meets the food, catches two words and misses one; the stone in the second lane
  // is passed by.
  Enter({kFood, kCatch, {{"", "[]"}}, kMiss, kCatch});
  const auto playAndReplay = [&] {
    KeepTo(0);
    OpenResults();
    EXPECT_EQ(LitStars(), 2);
    Tap("Try Again");
    WatchVideo();
  };
  playAndReplay();
  EXPECT_TRUE(ShowsText("Word: 0/3"));
  EXPECT_EQ(Length(), 4);
  EXPECT_EQ(LevelIndex(), 0);
  // Counted after one run and a replay, when the pools are filled. The second replay must manage
  // with these items.
  const size_t warm = Scenes::Root().GetAllInChildren<PooledItem>().size();
  playAndReplay();
  EXPECT_EQ(Scenes::Root().GetAllInChildren<PooledItem>().size(), warm);
}

TEST_F(SnakeGame, AStoneTakesThreeSegmentsFoodGivesOneAndAHitOnTheHeadAloneLoses) {
  Enter({kStone, kFood, kStone});
  KeepTo(0);
  // The first stone takes 4 to 1 and the food makes it 2. The second stone wants three, but the
  // length stops at 0 and the run is lost.
  for (const int length : {1, 2, 0}) WaitUntil([&] { return Length() == length; }, std::to_string(length));
  WaitForDialog("SnakeDefeatDialog");
  driver->Back();
  EXPECT_THAT(driver->Dialogs(), testing::ElementsAre("SnakeDefeatDialog"));
  Tap("Try Again");
  WatchVideo();
  EXPECT_EQ(Length(), 4);
  EXPECT_FALSE(Controller().isPaused);
}

TEST_F(SnakeGame, TheFirstResultStandsWhenContactsComeTogether) {
  // Between two stones the snake takes two hits a pass; with the food, the first of a pair is its last.
  Enter({kFood, {}, {{"[]", "[]"}}});
  // The left lane collects the food first. The empty row behind it leaves room to move over
  // between the stones.
  KeepTo(0);
  WaitUntil([] { return Length() == 5; }, "the food");
  KeepTo(0.5f);
  WaitForDialog("SnakeDefeatDialog");
  EXPECT_EQ(Length(), 0);
  // Reports a finish and then a win after the defeat; neither may open a second dialog.
  Controller().snake->CheckTrigger(MapItemType::FinishLine);
  Controller().GameOver(true);
  EXPECT_THAT(driver->Dialogs(), testing::ElementsAre("SnakeDefeatDialog"));
}

TEST_F(SnakeGame, ARestartVideoThatCannotBeShownCountsAsSkipped) {
  for (const bool wins : {false, true}) {
    // One miss leaves three segments and the run is won, while two stones take 4 to 1 and then to
    // 0.
    Enter(wins ? Course{kMiss} : Course{kStone, kStone});
    driver->SetAds(host::AdSupply::Fail);
    KeepTo(0);
    wins ? OpenResults() : WaitForDialog("SnakeDefeatDialog");
    Tap("Try Again");
    Wait(1);
    EXPECT_FALSE(ShowsText("Try Again"));
    Tap("TapButton");
    // A skipped replay goes on as if none had been offered: to the next level after a win, home
    // after a defeat.
    wins ? WaitUntil([] { return LevelIndex() == 1; }, "the next level") : WaitForScene("Home");
  }
}

TEST_F(SnakeGame, ExactlyTwoWordsUseTheWideBlocksAndCellsBeyondTheLanesAreIgnored) {
  Enter({{{"<In>", "[On]", "[]", "", "[Fifth]"}}, {{"", "", "", "", "[]", "()", "<the>"}}});
  // Lane 1 is where [On] is written, but with two words in the row the wide block of In reaches
  // this far and is caught. The length stays 4, as the fifth cell and those after it do not exist
  // for the snake.
  KeepTo(1);
  WaitForDialog("SnakeWinDialog");
  EXPECT_EQ(Controller().numCorrectAns(), 1);
  EXPECT_EQ(Length(), 4);
}

TEST_F(SnakeGame, AimingBetweenTheWordAndItsNeighbourMissesOnEitherSide) {
  // The snake is not steered and runs along the border of the two words, with the right one first
  // on its left and then on its right. Two misses leave two segments.
  Enter({{{"<In>", "[A]"}}, {{"[A]", "<the>"}}}, "In, the");
  WaitForDialog("SnakeWinDialog");
  EXPECT_EQ(Controller().numCorrectAns(), 0);
  EXPECT_EQ(Length(), 2);
  Wait(2);
  const auto& letters = Find<BookItem>().lectionContent->itemList();
  // The panel has one item per character: 1 is the second letter of the missed "In" and 2 the
  // comma.
  EXPECT_EQ(letters[1]->letterText->color(), letters[1]->wrongColor);
  EXPECT_EQ(letters[2]->letterText->color(), letters[2]->correctColor) << "punctuation is never missed";
}

TEST_F(SnakeGame, AnItemGivenBackTwiceIsHandedOutOnce) {
  Enter({});
  SnakePoolManager& pools = *SnakePoolManager::instance();
  const auto& food = Controller().map->foodPrefab;
  FoodItem& item = pools.Create(food, 2);
  pools.Recycle(item, false);
  pools.Recycle(item, true);
  // If giving it back twice had stored the item twice, both calls would return it and two places
  // on the map would share one object.
  EXPECT_EQ(&pools.Create(food, 2), &item);
  EXPECT_NE(&pools.Create(food, 2), &item);
}

TEST_F(SnakeGame, EveryWayIntoThePauseStopsTheFieldAndEveryWayOutGoesOnOrLeaves) {
  Enter({kFood});
  const auto pausesUntil = [&](const Action& goOn) {
    WaitForDialog("SnakePausedDialog");
    // The first item on the field stands for the whole of it: its height must stay exactly the
    // same during the pause and fall again afterwards.
    const Ref<MapItem> food = Controller().map->aliveItem().front();
    const float y = food->localPosition().y;
    Wait(1);
    EXPECT_EQ(food->localPosition().y, y);
    goOn();
    Wait(0.5);
    EXPECT_LT(food->localPosition().y, y);
    EXPECT_THAT(driver->Dialogs(), testing::IsEmpty());
  };
  driver->Back();
  pausesUntil([&] { driver->Back(); });
  driver->SetPaused(true);
  driver->SetPaused(false);
  pausesUntil([&] { Tap("Resume"); });
  Tap("PauseButton");
  WaitForDialog("SnakePausedDialog");
  Tap("Give up");
  WaitForScene("Home");
  EXPECT_EQ(LevelIndex(), 0);
}

TEST_F(SnakeGame, ThePlayingPanelKeepsWordsWholeAndStartsOverAfterItsSecondRow) {
  // Twenty empty rows keep the snake running without catching anything, so the panel shows just
  // the words added here.
  Enter(Course(20));
  LectionContent& panel = *Controller().lectionContent;
  ASSERT_EQ(panel.col(), 24);
  for (const char* word : {"IN", "THE", "BEGINNING", "CREATION", "HEAVENS"}) panel.AddWord(word, true, true);
  // The first three words with their spaces fill 17 of 24 columns. CREATION needs 8 and 7 are
  // left, so these are padded and the word starts the second row.
  EXPECT_EQ(TextOf(panel), "IN THE BEGINNING        CREATION HEAVENS ");
  Wait(2.2);
  EXPECT_EQ(TextOf(panel), "");
}

TEST_F(SnakeGame, EveryVerseFitsTheBook) {
  Enter(Course(20));
  BookItem& book = Find<BookItem>();
  for (int level = 0; level < GameManager::gameSnake->GetCount(); ++level) {
    GameManager::playerData->setCurrentSnakeIndex(level);
    // Makes the book take up the level just set; its words are then added by their index until the
    // verse is complete.
    book.Restart();
    for (int word = 0; word < book.lectionContent->count(); ++word) book.lectionContent->AddWord(word, true, false);
    for (const auto& panel : {book.lectionContent, book.genesisContent}) {
      // Compares the height the rows ask for with that of the panel, for the verse and for its
      // reference.
      EXPECT_LE(panel->gridLayout->PreferredLength(kVertical), panel->node().size().y) << "level " << level;
    }
  }
}

TEST_F(SnakeGame, ASharedBackgroundIsHiddenUntilTheGameIsLeft) {
  LaunchAtLevel();
  // The background hangs under the kept root and outlasts the change of scene, so the game has to
  // hide it and bring it back on leaving.
  const Ref background = Scenes::KeptRoot().Child("GameBgCanvas");
  Enter();
  EXPECT_FALSE(background->active());
  driver->Back();
  Tap("Give up");
  WaitForScene("Home");
  EXPECT_TRUE(background->active());
}

}  // namespace
}  // namespace Lexivo::Snake
