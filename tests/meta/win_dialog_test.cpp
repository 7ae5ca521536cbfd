/*
 * Opens the win dialog and checks what it leaves behind: coins, the unlocked level, the saved grid
 * and the next scene. The first test gets there by spelling the level's words, the others through
 * Win or WinChapter, which open it directly. The ad supply and the taps then choose between a
 * prize, a doubled gift, a failed video and a skipped one, and relaunching shows what was already
 * settled when the game quit.
 */
#include "meta/win/win_dialog.h"

#include "meta/rewards_test.h"

namespace Lexivo {
namespace {

class LevelComplete : public RewardsTest {
 protected:
  // Straight to the dialog: the way there, by the grid and the verse, has tests of its own.
  void Win() {
    GameManager::gameDialog->Open("WinDialog");
    WaitForDialog("WinDialog");
  }
  void WinChapter(int chapter) {
    LaunchAt({});
    // The count of a chapter is also the number of its last level, since levels are numbered from
    // one here.
    EnterLevel({.chapter = chapter, .level = GameManager::gameLevel->GetCount(chapter - 1)});
    Win();
    Tap("OpenGiftButton");
  }
  void WaitForNextScene(const std::string& scene = "Game") {
    WaitUntil([&] { return !Showing("WinDialog"); }, "the dialog to close");
    WaitForScene(scene);
  }
  static std::pair<int, int> Frontier() {
    // The stored indices start at zero, so 1 and 2 become the pair (2, 3) in EnterLevel's
    // numbering.
    return {GameManager::playerData->unlockSectionIndex() + 1, GameManager::playerData->unlockLevelIndex() + 1};
  }
};

TEST_F(LevelComplete, TheFirstLevelSpinsForFreeAndPaysWhatItShows) {
  EnterLevel({.chapter = 1, .level = 1});
  driver->SetAds(host::AdSupply::None);
  for (const std::string& word : GameManager::gameLevel->CurrentLevel()->answerList()) {
    Wait(2);
    Spell(word);
  }
  WaitForDialog("WinDialog");
  EXPECT_EQ(Frontier(), std::pair(1, 2));
  EXPECT_THAT(GameManager::playerData->GetLvelBoxProgress(), testing::IsEmpty());
  driver->Back();
  // Read after the words are spelled, so that the final difference is the wheel's prize alone.
  const int before = Coins();
  Tap("Spin the Wheel");
  Tap("Collect");
  const int prize = std::stoi(Find<WinDialog>().resultCoinTest->text());
  WaitForNextScene();
  EXPECT_GE(prize, 10);
  EXPECT_EQ(Coins(), before + prize);
}

TEST_F(LevelComplete, AVideoThatFailsLeavesTheWayOn) {
  EnterLevel({.chapter = 2, .level = 2});
  driver->SetAds(host::AdSupply::Fail);
  Win();
  Tap("Spin the Wheel");
  Wait(2);
  EXPECT_FALSE(ShowsText("No, thanks"));
  Tap("Next Level");
  WaitForNextScene();
  EXPECT_EQ(Frontier(), std::pair(2, 3));
}

TEST_F(LevelComplete, AReplayMovesOnAndLeavesTheFrontierAndItsGrid) {
  EnterLevel({.chapter = 2, .level = 2});
  PlayerData& player = *GameManager::playerData;
  player.SaveLevelBoxProgress({"100"});
  // The frontier stays at chapter 2, level 2, while the game is moved back to chapter 1, level 2.
  // The grid "100" belongs to the frontier and must outlive the replay.
  player.currentSectionIndex = 0;
  player.currentLevelIndex = 1;
  Win();
  EXPECT_FALSE(ShowsText("Chapter"));
  EXPECT_EQ(player.currentLevelIndex, 2);
  EXPECT_EQ(Frontier(), std::pair(2, 2));
  EXPECT_THAT(player.GetLvelBoxProgress(), testing::ElementsAre("100"));
}

TEST_F(LevelComplete, TheChapterGiftIsDoubledByAVideoAndAsksForARating) {
  WinChapter(2);
  EXPECT_EQ(Frontier(), std::pair(3, 1));
  EXPECT_TRUE(GameManager::gameStatus->shouldShowRate);
  Tap("Double It");
  WatchVideo();
  Wait(0.5);
  EXPECT_FALSE(driver->Press("No, thanks"));
  WaitForNextScene();
  // The gift is 30 on top of the starting 500, and doubled it makes 560.
  EXPECT_EQ(Coins(), 560);
}

TEST_F(LevelComplete, TheLastChapterPaysAfterASkippedVideoAndLeadsToTheList) {
  LaunchAt({});
  WinChapter(GameManager::gameLevel->GetCount());
  Tap("Double It");
  SkipVideo();
  Tap("Collect");
  WaitForNextScene("Level");
  EXPECT_EQ(Coins(), 530);
}

TEST_F(LevelComplete, APrizeOrGiftOnOfferIsPaidOnceAfterAQuit) {
  EnterLevel({.chapter = 1, .level = 1});
  const int before = Coins();
  Win();
  Tap("Spin the Wheel");
  WaitUntil([] { return ShowsText("Collect"); }, "the prize");
  const int prize = std::stoi(Find<WinDialog>().resultCoinTest->text());
  Relaunch();
  EXPECT_EQ(Coins(), before + prize);

  WinChapter(2);
  Relaunch();
  EXPECT_EQ(Coins(), 530);
  // A second start must find nothing left to pay.
  Relaunch();
  EXPECT_EQ(Coins(), 530);
}

}  // namespace
}  // namespace Lexivo
