/*
 * Plays through the home and level menus by tapping as a player would, then checks the scene,
 * dialog, sprite or bridge call that results. Each test launches its own save first and enters the
 * level where it needs one. Settings are checked again after a relaunch, which shows that they
 * were stored and not just held in memory.
 */
#include "engine/storage/files.h"
#include "framework/share/ez_share.h"
#include "game/managers.h"
#include "game_support/game_test.h"
#include "meta/menus/switch_buttons.h"

namespace Lexivo {
namespace {

class Menus : public GameTest {
 protected:
  void EnterLevel() {
    Tap("Play");
    WaitForScene("Game");
  }

  void Choose(const std::string& item) {
    Tap("SettingButton");
    Wait(0.5);
    Tap(item);
  }

  template <class Switch>
  static std::string PictureOf() {
    // Reads the sprite on the switch's own node, so the test judges what the player sees and not
    // the setting behind it.
    return Find<Switch>().node().template Get<Image>()->SpriteName();
  }
};

TEST_F(Menus, TheSwitchesHoldOverARestart) {
  LaunchAt({.chapter = 3});
  Choose("MusicButton");
  Tap("NotificationButton");
  EXPECT_TRUE(GameManager::gameMusic->mute());

  Relaunch();
  EXPECT_TRUE(GameManager::gameMusic->mute());
  Tap("SettingButton");
  WaitForDialog("HomeSettingDialog");
  EXPECT_EQ(PictureOf<MusicButton>(), "switch_off");
  // Sound was left alone before the relaunch, so it must still be on while its two neighbours are
  // off.
  EXPECT_EQ(PictureOf<SoundButton>(), "switch_on");
  EXPECT_EQ(PictureOf<NotificationButton>(), "switch_off");
  Tap("SoundButton");
  EXPECT_TRUE(GameManager::gameSound->mute());
}

TEST_F(Menus, TheLevelMenuLeadsWhereItSays) {
  LaunchAt({.chapter = 3});
  EnterLevel();
  Choose("How to Play");
  WaitForDialog("HelpDialog");
  driver->Back();
  Choose("Home");
  WaitForScene("Home");
  EnterLevel();
  Choose("Chapters");
  WaitForScene("Level");

  Relaunch();
  EnterLevel();
  Choose("Quit");
  Wait(0.5);
  EXPECT_TRUE(driver->HasQuit());
}

TEST_F(Menus, NeitherMenuNorShopOpensOverAWonLevel) {
  LaunchAt({.chapter = 3});
  EnterLevel();
  for (const std::string& word : GameManager::gameLevel->CurrentLevel()->answerList()) {
    Wait(1);
    Spell(word);
  }
  // Whether either press takes effect is left open; what counts is that none of the three dialogs
  // shows afterwards.
  driver->Press("SettingButton");
  driver->Press("ShopButton");
  EXPECT_FALSE(Showing("SettingDialog") || Showing("HomeSettingDialog") || Showing("ShopDialog"));
}

TEST_F(Menus, SharingSendsAJpegOfTheScreen) {
  LaunchAt({.chapter = 3});
  EnterLevel();
  Wait(2);
  Tap("ShareButton");
  Wait(1);
  // These three bytes open every JPEG. A file that cannot be read becomes an empty string, which
  // fails the check instead of throwing.
  EXPECT_THAT(Files::Read(EzShare::SCREENSHOT()).value_or(""), testing::StartsWith("\xFF\xD8\xFF"));
  EXPECT_THAT(TakeCallsAsText(), testing::HasSubstr(EzShare::SCREENSHOT()));
}

}  // namespace
}  // namespace Lexivo
