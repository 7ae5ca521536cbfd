/*
 * Plays levels through the grid, the wheel and the hint button, and checks what is shown, saved,
 * paid and reported. Most tests open a level from a Save, often with chosen progress in its prefs,
 * spell words or call CheckAnswer directly, and then read the coins, prefs or calls. Several
 * restart the game midway, because progress, coins and timing have to survive that without being
 * counted twice. The later tests cover the extra words and their jar, the banner, the toasts and
 * the ads.
 */
#include "game/chapters/level_controller.h"
#include "game/extra_words/extra_dialog.h"
#include "game/extra_words/extra_words_grid.h"
#include "game/hints/hint_button.h"
#include "game/play/level_pass_time.h"
#include "level_test.h"

namespace Lexivo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using GridPlay = LevelTest;

// A guess that is no answer, for the tests that need a wrong word.
constexpr char kNoWord[] = "QQQ";

TEST_F(GridPlay, TheFullestGridKeepsItsWordsApartAndInsideTheBoard) {
  const Save fullest = FirstLevelWhere([](const LevelBean& level) { return level.answerList().size() >= 12; });
  for (const Vec2 size : {Vec2(1080, 1920), Vec2(1200, 1600), Vec2(900, 2100)}) {
    options.size = size;
    Open(fullest);
    const Rect board = Grid().node().parent()->worldBounds();
    for (const auto& word : Grid().words) {
      const Rect bounds = word->node().worldBounds();
      // The intersection equals the word's own bounds only if the whole word lies inside the
      // board.
      EXPECT_EQ(board.Intersection(bounds), bounds) << word->word();
      const auto overlaps = [&](const auto& other) { return other->node().worldBounds().Contains(bounds.center()); };
      // The count includes the word itself, so 1 means that no other word covers its centre.
      EXPECT_EQ(std::ranges::count_if(Grid().words, overlaps), 1) << word->word();
    }
  }
}

TEST_F(GridPlay, APaidHintAfterAFoundWordSurvivesTwoRestarts) {
  Open({.level = 3});
  Spell(Answers()[0]);
  Tap<HintButton>();
  const std::string saved = Saved();
  // The saved text has one digit for each box and a comma between words: the first word ends in 1
  // because it was found, and the second starts with 10 because the hint opened its first box.
  ASSERT_THAT(saved, HasSubstr("1,10"));
  Reopen();
  // The second restart reads what the first one restored and saved, so a loss in either direction
  // would show.
  Reopen();
  EXPECT_EQ(Saved(), saved);
  EXPECT_EQ(Grid().words[1]->GetHintBoxIndex(), 1);
  // One hint at full price: 500 - 120 = 380.
  EXPECT_EQ(Coins(), 380);
}

TEST_F(GridPlay, GarbledProgressShowsOnlyWhatIsSound) {
  Open({.chapter = 1, .level = 2, .prefs = {{"LEVEL_BOX_PROGRESS", "101,11"}}});
  // Both words have three boxes. "101" comes back as "100", without the box after the gap, and
  // "11" is one digit short for its word and comes back as "000".
  EXPECT_EQ(Grid().words[0]->GetProgress() + Grid().words[1]->GetProgress(), "100000");
}

TEST_F(GridPlay, ALevelWonJustBeforeQuittingGoesOnToItsEndingAndReportsNothingTwice) {
  Open({.chapter = 1, .level = 2});
  for (const std::string& word : Answers()) Spell(word);
  // Also takes the calls of the first run, so that the check after the restart sees only new ones.
  EXPECT_THAT(TakeCallsAsText(), HasSubstr("show_level_pass_time"));
  Reopen();
  EXPECT_TRUE(Game().isGameComplete);
  WaitUntil([&] { return Showing("WinDialog") || Showing("WisdomCollectionDialog"); }, "the ending");
  EXPECT_THAT(TakeCallsAsText(), Not(HasSubstr("act_level_pass")));
  // The second of the two words paid a combo of 1 before the restart, and it must not be paid
  // again.
  EXPECT_EQ(Coins(), 501);
}

TEST_F(GridPlay, AChaptersLastLevelCollectsItsVerseThoughItUncoversNothing) {
  // Launches first because the level number below is asked of the running game's catalogue.
  LaunchAt({});
  Open({.chapter = 1, .level = GameManager::gameLevel->GetCount(0), .prefs = {{"LAST_COMPLETE_WISDOM", -1}}});
  // A copy of the level without its letters stands in for the real one while the words are
  // spelled, so that FillinBible() has nothing to uncover.
  LevelBean withoutLetters = *Game().levelBean;
  withoutLetters.letters.clear();
  const LevelBean* level = std::exchange(Game().levelBean, &withoutLetters);
  ASSERT_FALSE(Game().FillinBible());
  for (const std::string& word : level->answerList()) Spell(word);
  // Puts the real level back before the local copy goes out of scope, or the game would be left
  // with a dangling pointer.
  Game().levelBean = level;
  WaitForDialog("WisdomCollectionDialog");
}

TEST_F(GridPlay, CombosPayUntilAWrongWordAndThreeWrongWordsLightTheHint) {
  // Five different answers are used, so a level of six or more is not completed by them.
  Open(FirstLevelWhere([](const LevelBean& level) { return level.answers.size() >= 6 && !level.HasBonus(); }));
  for (int i = 0; i < 4; ++i) Grid().CheckAnswer(Answers()[i]);
  for (int i = 0; i < 3; ++i) {
    // Checked before each wrong word, so the hint may light up only after the third.
    EXPECT_FALSE(Grid().hintButton->isPlaying());
    EXPECT_FALSE(Grid().CheckAnswer(kNoWord));
  }
  EXPECT_TRUE(Grid().hintButton->isPlaying());
  Grid().CheckAnswer(Answers()[4]);
  Wait(4);
  // The first word pays nothing and the next three pay 1, 2 and 4. The wrong words break the run,
  // so the fifth word starts anew and pays nothing: 507 in all.
  EXPECT_EQ(Coins(), 500 + 1 + 2 + 4);
}

TEST_F(GridPlay, AHintOpensTheShopForThePoorButCostsHalfDuringAnOffer) {
  // 100 coins don't cover the full price of 120, but they do cover the halved 60, which leaves 40.
  // The second tap can't be paid, so it opens the shop and the hint index stays at 1.
  Open({.level = 3, .coins = 100});
  GameManager::playerData->setHintcostHalveStart(Clock::Now());
  GameManager::playerData->setHintcostHalveContinue(5);
  Wait(1.1);
  EXPECT_EQ(Grid().hintButton->hintText->text(), "60");
  Tap<HintButton>();
  EXPECT_EQ(Coins(), 40);
  Tap<HintButton>();
  EXPECT_TRUE(Showing("ShopDialog"));
  EXPECT_EQ(Grid().words[0]->GetHintBoxIndex(), 1);
}

TEST_F(GridPlay, TheHintThatWinsALevelIsNotChargedToTheNextOnesReport) {
  // One box is left open to fill, so the hint itself completes the level. It must be counted in
  // this level's report, and the counter must be back at 0 for the next level.
  Open({.chapter = 1, .level = 2, .prefs = {{"LEVEL_BOX_PROGRESS", "111,110"}}});
  TakeCallsAsText();
  Tap<HintButton>();
  EXPECT_TRUE(Game().isGameComplete);
  EXPECT_THAT(TakeCallsAsText(), HasSubstr(R"(["act_level_pass_show_level_hints_use","1_2",1])"));
  EXPECT_EQ(GameManager::playerData->level_hints_use(), 0);
}

TEST_F(GridPlay, TheTimerLeavesOutDialogsAndAddsUpLaunches) {
  Open({.level = 3});
  Wait(2);
  driver->Back();
  Wait(20);
  Reopen();
  // The time is in milliseconds. The two seconds of play count, with a little over one more around
  // opening and reopening. The 20 seconds under the dialog would have pushed it past 20000.
  EXPECT_NEAR(LevelPassTime::instance().TimingStop(), 3200, 200);
}

TEST_F(GridPlay, ALevelLeftWhileItSlidesInIsNeverTimed) {
  LaunchAt({.chapter = 3});
  Tap("Play");
  WaitUntil([] { return GameController::GetInstance() && !GameManager::gameScene->loadingScene(); }, "the level");
  // The curtain is gone but the level is still sliding in, which is the moment this test wants to
  // leave at.
  Wait(0.5);
  Game().PrepareLeaveGameScene();
  GameManager::gameScene->LoadScene("Home");
  WaitForScene("Home");
  EXPECT_EQ(LevelPassTime::instance().state(), LevelPassTime::State::None);
}

TEST_F(GridPlay, AnExtraWordCountsOnceAndBringsTheJar) {
  Open({.chapter = 1, .level = 3, .prefs = {{"LEVEL_BOX_PROGRESS", "100,000"}}});
  const std::string extra = Game().levelBean->extras.at(0);
  Spell(extra);
  // The repeat brings the notice and must not fill the jar further, so it still reads 1 of 5.
  Spell(extra);
  EXPECT_TRUE(ShowsText("You've already discovered this bonus word"));
  Wait(2);
  Tap("ExtraBottle");
  WaitForDialog("ExtraDialog");
  EXPECT_TRUE(ShowsText("Extra words collected 1/5"));
}

TEST_F(GridPlay, AReplayedWinLeavesTheFrontiersExtraWordsCounted) {
  Open({.chapter = 3, .level = 2});
  const std::string extra = Game().levelBean->extras.at(0);
  Spell(extra);
  Tap("menu Button");
  Tap("Chapters Button");
  WaitForScene("Level");
  // Row index 2 and item index 0 are level 3-1, which is already passed, while the frontier stays
  // at 3-2.
  driver->Tap(Driver::CenterOf(Find<LevelController>().sectionItems.at(2)->levelItems.at(0)->node()));
  WaitForScene("Game");
  // A level reached from another level may open with an interstitial, which would get in the way
  // of the steps below.
  driver->SetAds(host::AdSupply::None);
  for (const std::string& word : Answers()) Spell(word);
  WaitForDialog("WinDialog");
  Tap("Next Level");
  // The scene is called Game both before and after the change, so the dialog's going has to be
  // awaited first.
  WaitUntil([&] { return !Showing("WinDialog"); }, "the next level");
  WaitForScene("Game");
  ASSERT_EQ(GameManager::gameLevel->CurLevelName(), "3-2");
  Wait(0.6);
  // Back at 3-2 the word spelled before the replay must still be known, and the jar must hold just
  // that one.
  Spell(extra);
  EXPECT_TRUE(ShowsText("You've already discovered this bonus word"));
  EXPECT_EQ(Prefs::GetInt("EXTRA_PROGRESS"), 1);
}

// An extra word that no grid word is as long as, or none.
const std::string* OddLengthExtra(const LevelBean& level) {
  // The pointer returned points into level.extras, so it is good only as long as that level is.
  const auto odd = [&](const std::string& word) {
    return std::ranges::none_of(level.answerList(), [&](const auto& answer) { return answer.size() == word.size(); });
  };
  const auto found = std::ranges::find_if(level.extras, odd);
  return found == level.extras.end() ? nullptr : &*found;
}

TEST_F(GridPlay, OnlyARejectedWordIsCalledTheWrongLength) {
  Open(FirstLevelWhere([](const LevelBean& level) { return OddLengthExtra(level) != nullptr; }));
  // This word has a length that no grid word has, so a length check made before the lookup of
  // extras would wrongly reject it.
  Spell(*OddLengthExtra(*Game().levelBean));
  Wait(0.1);
  EXPECT_THAT(driver->TakeSounds(), Contains("extra_word"));
  EXPECT_FALSE(ShowsText("Wrong word length"));

  EXPECT_FALSE(Grid().CheckAnswer("QQQQQQQQQQQQ"));
  EXPECT_TRUE(ShowsText("Wrong word length"));
}

TEST_F(GridPlay, TheJarPaysForFivesTwiceAndThenForTens) {
  struct Case {
    // The words in the jar and the payouts at five still to come, then the coins gained and what
    // is left of both after two taps on Claim.
    int words, fives, coins, wordsLeft, fivesLeft;
  };
  // Each payout is 50 coins. With 17 words and one five left, the taps take 5 and then 10, leaving
  // 2 words and 100 coins. With 7 words only the first tap pays, since 2 are left for a payout
  // that needs 5.
  for (const Case& c :
       {Case{4, 2, 0, 4, 2}, {7, 2, 50, 2, 1}, {12, 2, 100, 2, 0}, {17, 1, 100, 2, 0}, {23, 0, 100, 3, 0}}) {
    Open({.level = 3, .prefs = {{"EXTRA_FIRST", 1}, {"EXTRA_PROGRESS", c.words}, {"EXTRA_LEFT5_COUNT", c.fives}}});
    Tap("ExtraBottle");
    WaitForDialog("ExtraDialog");
    // Taken before the first tap, so both taps land on the same spot whatever the dialog does in
    // between.
    const Vec2 claim = Driver::CenterOf(*Find<ExtraDialog>().node().Find("Content/ClaimButton"));
    driver->Tap(claim);
    driver->Tap(claim);
    // Coins still in flight are credited at the next start, so the total is read after a restart.
    Relaunch();
    EXPECT_EQ(Coins(), 500 + c.coins) << c.words;
    EXPECT_EQ(Prefs::GetInt("EXTRA_PROGRESS"), c.wordsLeft);
    EXPECT_EQ(Prefs::GetInt("EXTRA_LEFT5_COUNT"), c.fivesLeft);
  }
}

TEST_F(GridPlay, TheExtraWordListSpacesItsPlatesByTheirWidths) {
  LaunchAt({});
  Node& root = Build("List", [](Node& node) { AddExtraWordsGrid(node); });
  root.GetInChildren<ExtraWordsGrid>()->SetWords({"AT", "MERCIES", "ARK", "DOVE"});
  const auto row = root.Find("ExtraWordsGrid/Panel_0")->children();
  // Three of the four words fit the first row. The gap is measured between the plates, not between
  // the nodes that hold them.
  ASSERT_EQ(row.size(), 3u);
  const Rect first = row[0]->Find("Image")->worldBounds(), second = row[1]->Find("Image")->worldBounds();
  EXPECT_GT(second.size().x, first.size().x);
  EXPECT_NEAR(second.min.x - first.max.x, 60, 0.01);
}

TEST_F(GridPlay, TheBannerComesWithTheSeventhLevelAndLiftsTheWheel) {
  // levelIndex counts from zero, so 5 is the sixth level and 6 the seventh.
  Open(FirstLevelWhere([](const LevelBean& level) { return level.levelIndex == 5; }));
  EXPECT_FALSE(Game().isBannerShowed());
  const float lowerEdge = Wheel().node().offsetMin().y;
  Open(FirstLevelWhere([](const LevelBean& level) { return level.levelIndex == 6; }));
  EXPECT_EQ(Wheel().node().offsetMin().y, lowerEdge + 125);
}

TEST_F(GridPlay, AToastAndThePraiseTakeTurnsAtTheFootOfTheBoardAndLeaveItsWordsInSightOnEveryShape) {
  Save fullest = FirstLevelWhere([](const LevelBean& level) { return level.answerList().size() >= 12; });
  fullest.prefs = {{"LEVEL_BOX_PROGRESS", ""}, {"EXTRA_WORDS", ""}};  // Nothing found at each launch.
  for (const Vec2 size : {Vec2(1440, 1920), Vec2(1080, 1920), Vec2(1080, 2520)}) {
    for (const bool banner : {false, true}) {
      SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << (banner ? " with the banner" : ""));
      options.size = size;
      LaunchAt(fullest);
      // The supply is set after the launch, when there is a driver to set it on, and before the
      // level is entered, when the banner is decided.
      driver->SetAds(banner ? host::AdSupply::Fill : host::AdSupply::None);
      Enter();
      ASSERT_EQ(Game().isBannerShowed(), banner);
      // The widest toast of a level, asked for as the praise pops up: it waits, then shows for its whole time.
      const std::string extra = Game().levelBean->extras.at(0);
      // Counts the extra word now, so that spelling it again brings the toast that it is already
      // discovered.
      Spell(extra);
      Wait(1);
      Spell(Answers()[0]);
      Spell(extra);
      driver->Down(Tile(0));
      driver->Move(Tile(1));
      const FootTurns praiseFirst = WatchTheFootOfTheBoard(5);
      EXPECT_GT(praiseFirst.praise, 1);
      // The toast waits for the praise and still gets its full three seconds, which is why the
      // watch lasts five.
      EXPECT_NEAR(praiseFirst.toast, 3, 0.1);
      driver->Up();
      Wait(1);
      // A toast that shows ends when the next word's praise pops up.
      Spell(extra);
      // The toast has only just been asked for, and from here on the watch must not see it at all.
      Spell(Answers()[1]);
      const FootTurns toastFirst = WatchTheFootOfTheBoard(2);
      EXPECT_GT(toastFirst.praise, 1);
      EXPECT_EQ(toastFirst.toast, 0);
    }
  }
}

TEST_F(GridPlay, AToastWaitingForThePraiseIsDroppedWhenTheSceneIsLeft) {
  Open({.level = 3, .prefs = {{"LEVEL_BOX_PROGRESS", ""}}});
  Spell(Answers()[0]);
  // Spelling a found word again asks for a toast while the praise of the first spelling is still
  // up, so the toast has to wait.
  Spell(Answers()[0]);
  GameManager::gameScene->LoadScene("Home", false);
  WaitForScene("Home");
  // Looks at each frame for four seconds, since a toast that came up and went again would escape a
  // single look at the end.
  for (int frame = 0; frame < 4 * 60; ++frame) {
    ASSERT_FALSE(ShowsText("You've already found this word")) << "after " << frame << " frames";
    Wait(1.0 / 60);
  }
}

TEST_F(GridPlay, OnlyALevelReachedFromALevelOpensWithAnInterstitialAndTheDaysFirstBringsTheOffer) {
  // Entering from outside a level brings no ad. Loading Game again from within it does, and
  // closing that ad brings the offer.
  Open(FirstLevelWhere([](const LevelBean& level) { return level.levelIndex == 11; }));
  EXPECT_FALSE(Showing("HostAd"));
  GameManager::gameScene->LoadScene("Game");
  WaitForDialog("HostAd");
  driver->Back();
  WaitForDialog("RemoveADSDialog");
  EXPECT_EQ(GameManager::playerData->interstitialAdCount(), 1);
}

}  // namespace
}  // namespace Lexivo
