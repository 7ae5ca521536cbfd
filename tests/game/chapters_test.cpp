/*
 * Exercises the chapter list through the Level scene: which chapter stands open, how taps open and
 * close rows, and which level buttons lead into play. The tests open the list at a saved position,
 * touch rows or buttons through the driver, and read the result from the LevelController and the
 * managers. The last test builds a small scroll list of its own to check ScrollViewLocation
 * without the scene.
 */
#include "game/chapters/level_controller.h"
#include "game/chapters/scroll_view_location.h"
#include "game/managers.h"
#include "game_support/game_test.h"
#include "kit/kit.h"

namespace Lexivo {
namespace {

class Chapters : public GameTest {
 protected:
  void OpenListAt(const Save& save) {
    LaunchAt(save);
    GameManager::gameScene->LoadScene("Level");
    WaitForScene("Level");
  }
  // Chapters are numbered from one as the player sees them, while sectionItems counts from zero.
  // at() throws for a chapter outside the list.
  static SectionItem& Row(int chapter) { return *Find<LevelController>().sectionItems.at(chapter - 1); }
  static int ButtonsShowing() { return static_cast<int>(Scenes::FindAll<LevelItem>().size()); }
  static bool InView(const Component& item) {
    const Rect view = Find<ScrollView>().viewport().worldBounds();
    return view.Contains(item.node().worldBounds().center());
  }
  // A failed ASSERT leaves only this helper, so the test goes on without the tap.
  void Touch(const Component& item) {
    ASSERT_TRUE(InView(item));
    driver->Tap(Driver::CenterOf(item.node()));
    Wait(1);
  }
};

TEST_F(Chapters, OpenAtTheChapterBeingPlayedAndOneAtATime) {
  OpenListAt({.chapter = 30, .level = 4});
  // GetCount takes an index from zero, so 29 is chapter 30. Being at level 4 there means three are
  // passed, hence "3/" below.
  const int count = GameManager::gameLevel->GetCount(29);
  EXPECT_EQ(Row(30).sectionStatus->progressText->text(), fmt::format("3/{}", count));
  EXPECT_EQ(ButtonsShowing(), count);
  EXPECT_TRUE(Row(31).levelItems.empty());

  // Touching the open row closes it. Chapter 31 lies beyond the frontier, so touching it opens
  // nothing and openScetionItem stays unset.
  Touch(Row(30));
  EXPECT_EQ(ButtonsShowing(), 0);
  Touch(Row(31));
  EXPECT_FALSE(Find<LevelController>().openScetionItem);

  // Calls the handler directly, so neither row has to be in view first. Opening 29 must close 28,
  // and the buttons left are those of chapter 29, at index 28.
  Find<LevelController>().OnSectionItemClick(Row(28));
  Wait(1);
  Find<LevelController>().OnSectionItemClick(Row(29));
  Wait(1);
  EXPECT_FALSE(Row(28).opened());
  EXPECT_EQ(ButtonsShowing(), GameManager::gameLevel->GetCount(28));
  EXPECT_TRUE(InView(Row(29)));
}

TEST_F(Chapters, APassedLevelIsReplayedAndALockedOneIsNot) {
  OpenListAt({.chapter = 3, .level = 3});
  // Item 3 is level 4, one past the frontier at level 3, so the touch must neither load a scene
  // nor move the current index from 2.
  Touch(*Row(3).levelItems[3]);
  EXPECT_FALSE(GameManager::gameScene->loadingScene());
  EXPECT_EQ(GameManager::playerData->currentLevelIndex, 2);

  Touch(*Row(3).levelItems[0]);
  WaitForScene("Game");
  EXPECT_EQ(GameManager::gameLevel->CurLevelName(), "3-1");
  // The replay changes the level being played but not how far the player has got: level 3 is still
  // index 2.
  EXPECT_EQ(GameManager::playerData->unlockLevelIndex(), 2);
}

TEST_F(Chapters, AFrontierBeyondTheCatalogueOpensTheLastChapterInView) {
  OpenListAt({.chapter = 5000});
  SectionItem& last = Row(GameManager::gameLevel->GetCount());
  EXPECT_TRUE(last.opened());
  EXPECT_TRUE(InView(last) && InView(*last.levelItems.front()));
}

TEST_F(Chapters, AListNoLongerThanItsViewStaysAtTheTop) {
  LaunchAt({});
  // Two rows of 200 with no spacing or padding fill the view of 400 exactly, so there is nothing
  // to scroll.
  Node& root = Build("List", [](Node& root) {
    const auto list = kit::ScrollList(root, {.spacing = 0, .padding = 0}).Size(400);
    for (int row = 0; row < 2; ++row) list.content.Child("Row").Size(200);
    root.Add<ScrollViewLocation>().scrollRect = list.view;
  });
  Wait(0.1);
  auto& location = *root.Get<ScrollViewLocation>();
  for (int index : {-1, 1, 2}) location.SetLocation(index);
  // Three calls leave only two values, and both are 1, the top of the list.
  EXPECT_THAT(location.values, testing::ElementsAre(1, 1));
}

}  // namespace
}  // namespace Lexivo
