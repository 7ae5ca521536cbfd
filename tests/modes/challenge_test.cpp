/*
 * Plays the picture challenges from the home screen through their two stages, the pictures and the
 * verse, to the win dialog. Checks compare the row, the pool, the coins and the saved position; a
 * tile is in either the row or the pool, so the two together show which letters are left. Open
 * starts a real challenge, while OpenMadeUp swaps in a stage with chosen letters so that exact
 * results can be expected. The sums rest on a reward of 100, a hint at 120 and a delete at 125.
 */
#include "game/managers.h"
#include "game_support/challenge_player.h"
#include "game_support/game_test.h"
#include "modes/challenge/challenge_controller.h"
#include "modes/challenge/dialogs/challenge_dialogs.h"
#include "modes/challenge/dialogs/challenge_guide_dialog.h"
#include "modes/challenge/game_challenge.h"
#include "modes/challenge/puzzle/challenge_widgets.h"

namespace Lexivo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A picture stage with letters of the test's choosing.
class MadeUpStage : public ChallengeOperation {
 public:
  // Copying the original keeps whatever it was set up with, and only the pool and the answer are
  // replaced. Init must follow, as OpenMadeUp does, before the new letters can be played.
  MadeUpStage(const ChallengeOperation& original, std::string pool, std::string solution)
      : ChallengeOperation(original) {
    word = std::move(pool);
    answer = std::move(solution);
  }
};

class Challenge : public GameTest {
 protected:
  // The index counts from zero: index 1 is the challenge shown as "Level 2".
  void LaunchWith(int index, int coins = 500) {
    LaunchAt({.chapter = 12, .coins = coins, .prefs = {{"CURRENT_CHALLENGE_INDEX", index}}});
  }
  void Enter() {
    Tap("More Games");
    WaitForDialog("ModleDialog");
    Tap("Four Pictures Button");
  }
  void Open(int index, int coins = 500) {
    LaunchWith(index, coins);
    Enter();
    WaitForScene("Challenge");
  }
  // Opens a challenge and puts these letters in place of its own.
  void OpenMadeUp(const std::string& pool, const std::string& answer, int coins = 500) {
    Open(1, coins);
    // Counts the delete's explanation as seen, so that a tap on the button deletes at once and
    // opens no ChallengeDeleteDialog.
    GameManager::playerData->setIsDeleteDialogShowed(true);
    ChallengeOperation& original = ChallengePlayer::Stage();
    // The old tiles are given back before another stage takes over the same node. The bottom
    // content is then pointed at the new stage before Init, so that it no longer works with the
    // old one.
    original.RecycleItem();
    auto& stage = original.node().Add<MadeUpStage>(original, pool, answer);
    ChallengeController::GetInstance()->bottomContent->picOperation = stage;
    stage.Init();
    Wait(0.1);
  }
  ChallengePlayer Player() { return ChallengePlayer(*driver); }
  static int Position() { return GameManager::playerData->currentChallengeIndex(); }
  static std::string Row() { return ChallengePlayer::Stage().GetSelected(); }
  static std::string Pool() { return ChallengePlayer::Pool(); }
};

TEST_F(Challenge, TheFirstLeadsThroughItsTutorialsToTheRewardAndOnToTheNext) {
  Open(0);
  EXPECT_THAT(driver->Dialogs(), ElementsAre("ChallengeGuideDialog"));
  EXPECT_FALSE(driver->Press("HintButton") || driver->Press("DeleteButton"));
  EXPECT_FALSE(ChallengeController::GetInstance()->hasAd());
  const float withoutBanner = ChallengeController::GetInstance()->bottomContent->node().offsetMax().y;
  Player().Solve();
  // Back is pressed on a solved challenge and must neither ask about leaving nor close the win
  // dialog that is coming.
  driver->Back();
  Wait(1);
  EXPECT_THAT(driver->Dialogs(), ElementsAre("ChallengeWinDialog"));

  Tap("No, thanks");
  WaitUntil([] { return ShowsText("Level 2"); }, "the next challenge");
  WaitForScene("Challenge");
  EXPECT_EQ(Coins(), 600);
  EXPECT_EQ(Position(), 1);
  // The first challenge has no ad. With the banner of the next one the top offset of the bottom
  // content is 90 greater.
  EXPECT_NEAR(ChallengeController::GetInstance()->bottomContent->node().offsetMax().y, withoutBanner + 90, 0.1);
}

TEST_F(Challenge, NothingCanBePlayedBeforeTheTutorialAndTheBackKeyEndsIt) {
  LaunchWith(0);
  Enter();
  WaitUntil([] { return ChallengeController::GetInstance() != nullptr; }, "the scene");
  // Tries an aid and a tile on each poll until the tutorial appears. The dialog is looked for
  // again between the two presses, so that a tutorial that has just opened is not played by the
  // tile press.
  WaitUntil(
      [this] {
        if (Showing("ChallengeGuideDialog")) return true;
        driver->Press("HintButton");
        if (!Showing("ChallengeGuideDialog")) driver->Press("Block");
        return false;
      },
      "the tutorial");
  EXPECT_EQ(Row(), "");
  EXPECT_EQ(Coins(), 500);
  driver->Back();
  Wait(0.5);
  EXPECT_THAT(driver->Dialogs(), IsEmpty());
  Player().Solve();
}

TEST_F(Challenge, AVideoDoublesTheRewardAndTheLastChallengeLeadsHome) {
  LaunchWith(1);
  // The count is read from a launched game, and Open then launches again at the last index, one
  // below the count.
  const int last = GameManager::gameChallenge->GetCount() - 1;
  Open(last);
  Player().Solve();
  Tap("VideoButton");
  Tap("ContinueButton");
  WaitForScene("Home");
  // The reward of 100 is doubled to 200 on top of 500.
  EXPECT_EQ(Coins(), 700);
  EXPECT_TRUE(GameManager::gameChallenge->IsAllLevelPass());
}

TEST_F(Challenge, AWinQuitOnItsDialogIsPlayedAgainAndOneQuitWithItsCoinsInFlightIsPaid) {
  Open(3);
  Player().Solve();
  WaitForDialog("ChallengeWinDialog");
  // Nothing has been chosen on the dialog yet, so the position and the coins must be those from
  // before the win.
  Relaunch();
  EXPECT_EQ(Position(), 3);
  EXPECT_EQ(Coins(), 500);

  Enter();
  WaitForScene("Challenge");
  Player().Solve();
  Tap("No, thanks");
  // Here the choice has been made, so the position and the reward must already be settled although
  // the coins have not landed.
  Relaunch();
  EXPECT_EQ(Position(), 4);
  EXPECT_EQ(Coins(), 600);
}

TEST_F(Challenge, LeavingKeepsThePositionButASolvedChallengeCannotBeLeft) {
  Open(3);
  Player().SolveStage();
  driver->Back();
  WaitForDialog("ChallengeCloseDialog");
  Tap("Leave");
  WaitForScene("Home");
  EXPECT_EQ(Position(), 3);

  Enter();
  WaitForScene("Challenge");
  Player().SolveStage();
  // The last stage is tapped tile by tile instead of through SolveStage, so that leaving can be
  // tried right after the last letter and again 0.6 s later, both before the win dialog is
  // awaited.
  Player().TapTiles(ChallengePlayer::Answer());
  for (const double pause : {0.0, 0.6}) {
    Wait(pause);
    Tap("LeaveButton");
    ASSERT_FALSE(Showing("ChallengeCloseDialog"));
  }
  WaitForDialog("ChallengeWinDialog");
}

TEST_F(Challenge, AToastLeavesTheHeaderTheCluesTheRowThePoolAndTheAidsInSightOnEveryShapeWithOrWithoutTheBanner) {
  // The shapes are 3:4, 9:16 and 9:21, and with the banner on and off they make six runs.
  for (const Vec2 size : {Vec2(1440, 1920), Vec2(1080, 1920), Vec2(1080, 2520)}) {
    for (const bool banner : {false, true}) {
      SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << (banner ? " with the banner" : ""));
      options.size = size;
      // Two paid deletes in each of two stages cost 4 * 125 = 500, so 1000 coins keep the shop
      // from opening over the toast.
      LaunchWith(1, 1000);
      GameManager::playerData->setIsDeleteDialogShowed(true);
      driver->SetAds(banner ? host::AdSupply::Fill : host::AdSupply::None);
      Enter();
      WaitForScene("Challenge");
      ASSERT_EQ(ChallengeController::GetInstance()->hasAd(), banner);
      for (const char* stage : {"the pictures", "the verse"}) {
        SCOPED_TRACE(stage);
        // A stage has two deletes; the third is told that there are no more.
        for (int i = 0; i < 3; ++i) Tap("DeleteButton");
        // The pictures' card and the verse's may lose a little of their rims, and the progress bar its 3 s.
        EXPECT_THAT(UnderTheToast({"CoinCounter", "LeaveButton", "Images/", "QuizPanel/Text", "QuizPanel/Branches",
                                   "Boxes/", "Pool/", "Aids/"}),
                    IsEmpty());
        Player().SolveStage();
      }
    }
  }
}

TEST_F(Challenge, AWrongRowIsMarkedUntilALetterIsTakenBack) {
  OpenMadeUp("ARKXYZ", "ARK");
  const auto color = [] { return ChallengePlayer::Boxes()[0]->node().GetInChildren<Label>()->color().g; };
  const float normal = color();
  // The answer has three boxes, so the fourth tap, Y, finds the row full and stays in the pool.
  Player().TapTiles("AXKY");
  EXPECT_EQ(Row(), "AXK");
  EXPECT_EQ(Pool(), "RYZ");
  EXPECT_THAT(driver->TakeSounds(), Contains("connect_fail"));
  EXPECT_EQ(Find<ChallengeStatus>().image->SpriteName(), "verdict_wrong");
  EXPECT_NE(color(), normal);
  Player().TapBox(1);
  // The X returns to its old place between R and Y, not to the end of the pool.
  EXPECT_EQ(Pool(), "RXYZ");
  EXPECT_EQ(color(), normal);
}

TEST_F(Challenge, HintsTakeMisplacedTilesAndNeverLoseOne) {
  OpenMadeUp("NOONXY", "NOON", 1000);
  // None of these letters is in its place, and the pool holds just X and Y. The hint must
  // therefore take its letter from another box, which empties, while the tile it displaces goes to
  // the pool: 4 + 2 tiles become 3 + 3.
  Player().TapTiles("ONNO");
  Tap("HintButton");
  EXPECT_EQ(Row().size(), 3);
  EXPECT_EQ(Pool().size(), 3);
  // Four more taps make five, but four hints fill the four boxes. The fifth finds the stage
  // complete and costs nothing.
  for (int hints = 1; hints < 5; ++hints) Tap("HintButton");
  EXPECT_TRUE(ChallengePlayer::Stage().isComplete());
  EXPECT_EQ(Pool(), "XY");
  EXPECT_EQ(Coins(), 1000 - 4 * 120);
}

TEST_F(Challenge, TwoDeletesRemoveEveryDecoyAlsoFromTheRow) {
  // Of the eight tiles five are decoys, the second A among them. The first delete takes 5 / 2 = 2
  // and leaves six tiles, the second takes the other three. The third is refused unpaid, so 500 -
  // 2 * 125 = 250 coins remain.
  OpenMadeUp("VAWRXKYA", "ARK");
  Player().TapTiles("X");
  Tap("DeleteButton");
  EXPECT_EQ((Row() + Pool()).size(), 6);
  Tap("DeleteButton");
  EXPECT_EQ(Row() + Pool(), "ARK");
  Tap("DeleteButton");
  EXPECT_TRUE(ShowsText("You can't remove more letters"));
  EXPECT_EQ(Coins(), 250);
}

// The first challenge's pool has a spare I, which must go rather than the I in its place.
TEST_F(Challenge, DeletesTakeADecoysSpareTileAndNeverARightlyPlacedLetter) {
  Open(0);
  Player().FollowGuide();
  ASSERT_EQ(ChallengePlayer::Answer(), "LIGHT");
  // The box of T stays empty, so the stage is not solved and the aids can still be used.
  Player().TapTiles("LIGH");
  Tap("DeleteButton");
  WaitForDialog("ChallengeDeleteDialog");
  Tap("Yes");
  EXPECT_EQ(Row(), "LIGH");
  Tap("DeleteButton");
  EXPECT_EQ(Row(), "LIGH");
  EXPECT_EQ(Pool(), "T");
  EXPECT_EQ(Coins(), 250);
}

// LOVE's pool has decoy O's. On these seeds the first delete draws an O: it is the O in V's place that goes, and the
// pool loses only the other letters drawn.
TEST_F(Challenge, ADeleteEmptiesTheBoxOfAMisplacedDecoyFirst) {
  for (const std::uint64_t seed : {2, 3, 4, 5, 6}) {
    SCOPED_TRACE(seed);
    options.seed = seed;
    Open(3);
    GameManager::playerData->setIsDeleteDialogShowed(true);
    ASSERT_EQ(ChallengePlayer::Answer(), "LOVE");
    Player().TapTiles("LOO");
    const std::string pool = Pool();
    // Four tiles belong to LOVE and the rest are decoys, half of which go with the first delete.
    // One of that half comes out of the row: with eight decoys, four would go and the pool would
    // lose three.
    const std::size_t decoys = (Row() + pool).size() - 4;
    Tap("DeleteButton");
    EXPECT_EQ(Row(), "LO") << "from " << pool;
    EXPECT_EQ(Pool().size(), pool.size() - (decoys / 2 - 1)) << "from " << pool;
  }
}

TEST_F(Challenge, APaidDeleteRemovesEvenALoneDecoy) {
  // Half of one decoy rounds down to none, yet the 125 coins must still buy its removal.
  OpenMadeUp("ARXK", "ARK");
  Tap("DeleteButton");
  EXPECT_EQ(Pool(), "ARK");
  EXPECT_EQ(Coins(), 375);
}

TEST_F(Challenge, TheFirstDeleteIsExplainedAndAidsNeedCoins) {
  // Enough for one delete, which leaves 5 coins, too few for either aid afterwards.
  Open(1, 130);
  driver->SetAds(host::AdSupply::None);  // Or leaving the shop would offer a video.
  Tap("DeleteButton");
  WaitForDialog("ChallengeDeleteDialog");
  // Opening the explanation costs nothing; the coins go when Yes is tapped.
  EXPECT_EQ(Coins(), 130);
  Tap("Yes");
  EXPECT_EQ(Coins(), 5);
  const std::string pool = Pool();
  EXPECT_LT(pool.size(), 12);
  for (const char* aid : {"HintButton", "DeleteButton"}) {
    Tap(aid);
    WaitForDialog("ShopDialog");
    driver->Back();
    // Back closes the shop alone and must not also ask about leaving the challenge.
    EXPECT_FALSE(Showing("ChallengeCloseDialog"));
  }
  EXPECT_EQ(Row() + Pool(), pool);
}

TEST_F(Challenge, TheInvitationLeadsFromALevelAndBack) {
  LaunchWith(1);
  // Far beyond the last quiz round and the last snake level, so that neither of those modes has
  // anything left to play.
  GameManager::playerData->setCurrentQuizIndex(1000);
  GameManager::playerData->setCurrentSnakeIndex(1000);
  Tap("Play");
  WaitForScene("Game");
  GameManager::gameDialog->Open("ChallengeHintsDialog");
  WaitForDialog("ChallengeHintsDialog");
  Tap("Play Now");
  WaitForScene("Challenge");
  Tap("LeaveButton");
  WaitForDialog("ChallengeCloseDialog");
  Tap("Leave");
  // Leaving goes back to the level the invitation was opened from, not to the home screen.
  WaitForScene("Game");

  GameManager::playerData->setCurrentChallengeIndex(-1);
  GameManager::gameDialog->Open("ChallengeHintsDialog");
  Wait(0.1);
  EXPECT_FALSE(Showing("ChallengeHintsDialog"));
}

TEST_F(Challenge, AVerseIsBlankedWhereverItsAnswerStands) {
  LaunchWith(1);
  const auto blanked = [](std::string answer, std::string verse) {
    return ChallengeQuizBean{7, "", std::move(answer), std::move(verse)}.GetUnderlineBible();
  };
  // The match minds the case, so "a word" stays. A blank has one underscore per letter, four for
  // Word.
  EXPECT_EQ(blanked("Word", "the Word, a word, the Word"), "the ____, a word, the ____");
  EXPECT_EQ(blanked("lamp", "a light"), "");
  EXPECT_EQ(blanked("", "a light"), "");
  // The first call reports nothing; the other two return an empty verse and log one error each, in
  // this order.
  EXPECT_THAT(driver->TakeErrors(), ElementsAre(HasSubstr("[7] \"a light\" not contains \"lamp\""),
                                                HasSubstr("[7] bible or anser is empty")));
}

}  // namespace
}  // namespace Lexivo
