/*
 * Checks that the debug panel is hidden without its setting, that it writes only what is moved,
 * and that it copes with extreme saves. The button comes from a settings file that has to exist
 * before the launch. The tests then work the panel's controls and compare the stored player data.
 */
#include "engine/storage/files.h"
#include "game/managers.h"
#include "game_support/game_test.h"
#include "meta/debug/debug_dialog.h"
#include "modes/snake/game_snake_level.h"

namespace Lexivo {
namespace {

class DebugPanel : public GameTest {
 protected:
  void LaunchWithButton(const Save& save) {
    options.settingsFile = dataDir.path() / "debug.json";
    ASSERT_TRUE(Files::Write(options.settingsFile, R"({"debug": {"button": true}})"));
    LaunchAt(save);
  }

  DebugDialog& OpenPanel() {
    Tap("DebugButton");
    WaitForDialog("DebugDialog");
    return Find<DebugDialog>();
  }
};

TEST_F(DebugPanel, PlayersDoNotSeeItsButton) {
  LaunchAt({});
  EXPECT_FALSE(driver->Press("DebugButton"));
}

TEST_F(DebugPanel, ItStoresWhatIsMovedAndNothingElse) {
  LaunchWithButton({.chapter = 2, .level = 3, .coins = 1234});
  const Prefs::Values before = Prefs::All();
  const DebugDialog& panel = OpenPanel();
  // Filling the sliders with the current values must not store anything.
  EXPECT_EQ(Prefs::All(), before);

  Tap("Coins plus");
  Tap("Coins plus");
  EXPECT_EQ(Coins(), 100000);
  Tap("No ads Switch");
  EXPECT_TRUE(GameManager::playerData->isRemoveADS());

  Tap("Chapter plus");
  // Chapter 2 is index 1 in the save, so one step up gives index 2, at its first level.
  EXPECT_TRUE(GameManager::playerData->IsLast(2, 0));
  EXPECT_EQ(GameManager::playerData->lastCompleteWisdom(), 1);
  EXPECT_EQ(panel.sliderLevel->slider->maxValue(), GameManager::gameLevel->GetCount(2));

  // Far beyond the slider's range, so the value ends at the maximum, which means all levels
  // passed.
  panel.sliderSnake->slider->setValue(1e6);
  EXPECT_TRUE(GameManager::gameSnake->IsAllLevelPass());
}

TEST_F(DebugPanel, ItOpensWhenEveryLevelIsPassedAndAStoreIsEmpty) {
  LaunchWithButton({.chapter = 999, .prefs = {{"CURRENT_QUIZ_INDEX", -2}}});
  *GameManager::gameSnake = {};
  // With no snake levels the range would be empty, yet the slider keeps a maximum of 1. Chapter
  // 999 is stored as 998 and opening the panel must leave it so.
  EXPECT_EQ(OpenPanel().sliderSnake->slider->maxValue(), 1);
  EXPECT_EQ(GameManager::playerData->unlockSectionIndex(), 998);
}

}  // namespace
}  // namespace Lexivo
