/*
 * Covers what the rest of the game stands on: the first start with its agreement, a damaged
 * package, coins carried over a restart, the change of day, the level catalogue, scene loads,
 * sounds and dialogs. The Start tests launch the game with a chosen save, date or package and then
 * ask the managers or the driver what happened. The Dialogs tests register two plain dialogs and
 * log their callbacks, so that the order of closing and being gone can be checked.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/app/application.h"
#include "engine/storage/package.h"
#include "game/managers.h"
#include "game_support/game_test.h"
#include "kit/kit.h"

namespace Lexivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

PlayerData& Player() { return *GameManager::playerData; }

class Start : public GameTest {};

TEST_F(Start, NothingLoadsUntilTheAgreementIsAcceptedAndItsLinksLeadToDocuments) {
  Launch();
  WaitForDialog("UserAgreementDialog");
  // Neither the back key nor a tap beside the dialog may dismiss it, and the levels must still be
  // unloaded three seconds later.
  driver->Back();
  driver->Tap({20, 20});
  Wait(3);
  EXPECT_FALSE(GameManager::gameLevel->finishInited());

  std::set<std::string> opened;
  Application::OnOpenUrl().Subscribe([&](const std::string& url) { opened.insert(url); });
  // Sweeps taps over the dialog, 20 heights in two columns, so the test needn't know exactly where
  // the links lie. The set keeps one entry for a link that is hit several times.
  for (float y = 700; y < 1300; y += 30) {
    for (const float x : {380.f, 700.f}) driver->Tap({x, y});
  }
  ASSERT_EQ(opened.size(), 2u);
  for (const std::string& url : opened) EXPECT_TRUE(std::filesystem::exists(url.substr(std::size("file:/")))) << url;

  Tap("Accept");
  WaitForScene("Game");
  EXPECT_EQ(Coins(), 500);
  Relaunch();
  EXPECT_FALSE(Showing("UserAgreementDialog"));
}

TEST_F(Start, ADamagedLevelFileLeadsHomeWithOneError) {
  const testing_support::TempDir package;
  std::filesystem::copy(Package::Default(), package.path(), std::filesystem::copy_options::recursive);
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // launch reads it.
  std::ofstream(package.path() / "assets/text/level") << "not a bundle";
  options.packageDir = package.path();
  LaunchAt({.chapter = 1, .level = 1});
  EXPECT_EQ(Scenes::ActiveName(), "Home");
  EXPECT_THAT(driver->TakeErrors(), ElementsAre("LevelInfoBean Init failed: levelAsset json to object is null"));
  // Ends the game while the copied package is still in scope. The driver belongs to the fixture
  // and would otherwise outlive that local directory.
  driver.reset();
}

TEST_F(Start, CoinsThatWereInFlightOrOwedAreCreditedOnce) {
  LaunchAt({.coins = 100, .prefs = {{"PENDING_COINS", 40}, {"OWED_COINS", 30}}});
  // The first launch credits 100 + 40 + 30 = 170. The second must find nothing left to credit.
  Relaunch();
  EXPECT_EQ(Coins(), 170);
}

TEST_F(Start, ANewDayResetsTheAdCountAndTheFourthReportsAnActiveUser) {
  std::vector<int> reportedOn, appEventOn, analyticsEventOn;
  // Each pass is a launch one day later. The ad count of 3 set on one day must read 0 on the next.
  for (int day = 1; day <= 5; ++day) {
    options.now = fmt::format("2026-03-0{} 10:00:00", day);
    LaunchAt({});
    EXPECT_EQ(Player().interstitialAdCount(), 0);
    Player().setInterstitialAdCount(3);
    if (Player().isActiveUserIn7) reportedOn.push_back(day);
    // Taken once into a string because both searches need the same calls.
    const std::string calls = TakeCallsAsText();
    if (calls.find(R"("act_user_marketing_active_user"])") != std::string::npos) appEventOn.push_back(day);
    if (calls.find(R"(["act_user_marketing","active_user",""])") != std::string::npos) analyticsEventOn.push_back(day);
  }
  // Relaunching on the same fifth day must keep the count.
  Relaunch();
  EXPECT_EQ(Player().interstitialAdCount(), 3);
  EXPECT_THAT(reportedOn, ElementsAre(4));
  EXPECT_THAT(appEventOn, ElementsAre(4));
  EXPECT_THAT(analyticsEventOn, ElementsAre(4));
}

TEST_F(Start, TheCatalogueAnswersForPositionsInAndBeyondIt) {
  LaunchAt({.chapter = 100, .level = 10});
  const GameLevel& levels = *GameManager::gameLevel;
  EXPECT_FALSE(levels.IsAllLevelPass());
  // The arguments count from zero. In the last chapter, index 99, level index 10 is not yet past
  // the end but 11 is. (98, 50) is not enough, since a whole chapter still follows.
  EXPECT_FALSE(levels.IsAllLevelPass(99, 10));
  EXPECT_TRUE(levels.IsAllLevelPass(99, 11));
  EXPECT_FALSE(levels.IsAllLevelPass(98, 50));
  // Index 100 lies one past the last chapter and -7 before the first, and both must answer with no
  // levels.
  EXPECT_EQ(levels.GetCount(100) + levels.GetCount(-7), 0);
  EXPECT_EQ(levels.GetStatusType(99, 8), StatusType::UNLOCK);
  EXPECT_EQ(levels.GetStatusType(99), StatusType::CURRENT);

  LaunchAt({.chapter = 101, .level = 1});
  EXPECT_TRUE(GameManager::gameLevel->IsAllLevelPass());
  EXPECT_EQ(GameManager::gameLevel->CurLevelName(), "0-0");
}

TEST_F(Start, OfTwoCurtainLoadsTheFirstHoldsAndTouchesWait) {
  LaunchAt({});
  GameManager::gameScene->LoadScene("Level");
  GameManager::gameScene->LoadScene("Game");
  // The curtain of the first load is already moving, so the button can't be pressed.
  EXPECT_FALSE(driver->Press("Play"));
  WaitForScene("Level");
  // Had the second load been carried out after the first, the last scene would be "Level".
  EXPECT_EQ(GameManager::gameScene->lastSceneName(), "Home");
}

TEST_F(Start, SoundsKeepToTheirClipsAndToTheSwitch) {
  LaunchAt({});
  driver->TakeSounds();
  // Both counts exceed the clips there are, so each falls back to the last of its series. The
  // button sound comes after the switch is off and must not be heard.
  GameManager::gameSound->PlayConnect(12);
  GameManager::gameSound->PlayCombo(9);
  Wait(0.1);
  Player().setIsSoundOn(false);
  GameManager::gameSound->PlayButton();
  Wait(0.1);
  EXPECT_THAT(driver->TakeSounds(), ElementsAre("connect_8", "combo_5"));
}

class Dialogs : public GameTest {
 protected:
  // Registers two animated dialogs with one OK button each, so the tests depend on no real
  // dialog's content. The lambda's reference is to the dialog component itself, not to the local
  // name, so it stays good after the builder returns.
  void SetUp() override {
    LaunchAt({});
    for (const std::string name : {"A", "B"}) {
      Templates::Register("Prefabs/Dialog/" + name, [](Node& root) {
        auto& dialog = root.Add<Dialog>();
        dialog.doAnimation = true;
        kit::MainButton(kit::DialogCard(root, {}), "OK")->onClick.Subscribe(dialog, [&dialog] { dialog.Close(); });
      });
    }
  }
  // The first callback logs "closed" as soon as an accepted close begins, the second logs "gone"
  // once the dialog has left. Cancel runs only the second.
  Dialog* Open(const std::string& name) {
    return GameManager::gameDialog->Open(
        name, [this] { log.emplace_back("closed"); }, [this] { log.emplace_back("gone"); });
  }
  std::vector<std::string> log;
};

TEST_F(Dialogs, AClosingDialogTakesNoSecondTapOrClose) {
  Dialog* dialog = Open("A");
  Wait(0.5);
  // The first tap on OK starts the closing animation. The second tap and the direct Close() fall
  // inside it and must add nothing to the log.
  driver->Tap({540, 960});
  driver->Tap({540, 960});
  dialog->Close();
  EXPECT_THAT(log, ElementsAre("closed"));
  Wait(0.4);
  EXPECT_THAT(log, ElementsAre("closed", "gone"));
}

TEST_F(Dialogs, OneOpenedAgainWhileItClosesStaysOpen) {
  // The first dialog is still animating out when the same name is opened again. Its end logs the
  // one "gone" and must not take the new dialog with it.
  Open("A")->Cancel();
  Open("A");
  Wait(1);
  EXPECT_THAT(driver->Dialogs(), ElementsAre("A"));
  EXPECT_TRUE(GameManager::gameDialog->IsDialogShowing("A"));
  EXPECT_THAT(log, ElementsAre("gone"));
}

TEST_F(Dialogs, TheBackKeyClosesADialogThatIsNoLongerCurrentAndDoesNotQuit) {
  Open("A");
  // Cancelling B leaves A on the screen, yet the manager no longer counts a current dialog. Back
  // must still find A and close it, not quit the game.
  Open("B")->Cancel();
  Wait(1);
  EXPECT_FALSE(GameManager::gameDialog->IsDialogShowing());
  driver->Back();
  Wait(1);
  EXPECT_THAT(driver->Dialogs(), IsEmpty());
  EXPECT_FALSE(driver->HasQuit());
}

}  // namespace
}  // namespace Lexivo
