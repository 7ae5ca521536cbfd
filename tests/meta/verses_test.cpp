/*
 * Covers the verses from their layout to the book that collects them. A plain test checks how
 * words are set into rows; VerseReveal wins levels by spelling all their answers and watches the
 * letters being uncovered; Quotes opens the book and checks its rows, progress and closing.
 * Chapters are counted from 1 in a save but from 0 in the level and verse tables, so the expected
 * numbers often differ by one.
 */
#include <algorithm>

#include "framework/text/parsing.h"
#include "game/managers.h"
#include "game_support/game_test.h"
#include "meta/verses/game_wisdom.h"
#include "meta/verses/verse_text.h"
#include "meta/verses/verse_typesetter.h"
#include "meta/verses/wisdom_button.h"
#include "meta/verses/wisdom_collection_dialog.h"
#include "meta/verses/wisdom_dialog.h"

namespace Lexivo {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(VerseTypesetter, BreaksRowsBetweenWords) {
  struct Case {
    const char* verse;
    const char* cells;
    int rows;
  };
  // With 10 cells to a row, "and sinned" fills the first exactly once its comma is dropped, so
  // "so" starts the second. "light shine" would need 11, so the first row is padded with blanks.
  // "commandment" has 11 letters, more than any row holds, and does not appear among the expected
  // cells.
  for (const Case& c : {Case{"and sinned, so", "and sinnedso ", 2}, Case{"light shine", "light     shine ", 2},
                        Case{"a commandment is", "a         is ", 2}, Case{"fills rows", "fills rows", 1}}) {
    VerseTypesetter typesetter(10);
    const auto words = BaseFramework::Split(c.verse, " ");
    std::string cells;
    // The last word is recognised by its address, which works because the loop refers to the
    // elements of the vector and does not copy them.
    for (const auto& word : words) cells += typesetter.Place(std::string(word), &word == &words.back());
    EXPECT_EQ(cells, c.cells);
    EXPECT_EQ(typesetter.rows(), c.rows) << c.verse;
  }
}

class VerseReveal : public GameTest {
 protected:
  void WinLevel(const Save& save) {
    LaunchAt(save);
    Tap("Play");
    WaitForScene("Game");
    Wait(1);
    for (const std::string& word : GameManager::gameLevel->CurrentLevel()->answerList()) {
      Spell(word);
      Wait(0.6);
    }
    WaitForDialog("WisdomCollectionDialog");
  }
  int LastLevelOf(int chapter) {
    // The level tables are needed before the count can be read, hence a launch of its own.
    // WinLevel then launches again with the real save.
    LaunchAt({});
    return GameManager::gameLevel->GetCount(chapter - 1);
  }
};

TEST_F(VerseReveal, UncoversTheLevelsLettersAndHandsOn) {
  WinLevel({.chapter = 3, .level = 1});
  // Neither Back nor a tap may cut the reveal short: the dialog must still show once the letters
  // are playing.
  driver->Back();
  driver->Tap({20, 1000});
  const std::string letters = GameManager::gameLevel->CurrentLevel()->letters;
  WaitUntil(
      [&] {
        return std::ranges::all_of(Scenes::FindAll<WisdomTextItem>(), [&](const WisdomTextItem* cell) {
          // A cell plays exactly when it lies in the verse, its letter belongs to the level and it
          // is not yet shown. Comparing for equality also catches cells that play when they should
          // not, and all cells must agree at the same moment.
          const bool inVerse = cell->node().parent()->name() == "Verse";
          const bool won = letters.find(VerseText::Upper(cell->letter())) != std::string::npos;
          return cell->playing() == (inVerse && won && !cell->show());
        });
      },
      "exactly the level's letters");
  EXPECT_TRUE(Showing("WisdomCollectionDialog"));
  WaitForDialog("WinDialog");
  EXPECT_EQ(GameManager::playerData->lastCompleteWisdom(), 1);
}

TEST_F(VerseReveal, AChaptersLastLevelCollectsItsVerseOnce) {
  WinLevel({.chapter = 3, .level = LastLevelOf(3)});
  Tap("Collect");
  // One more tap after collecting, which must not collect the verse a second time.
  driver->Tap({540, 1000});
  WaitForDialog("WinDialog");
  EXPECT_FALSE(Showing("WisdomCollectionDialog"));
  // The index of the last finished verse, counted from 0: it stays at 1 during chapter 3 and
  // becomes 2 when that chapter's last level is won.
  EXPECT_EQ(GameManager::playerData->lastCompleteWisdom(), 2);
  EXPECT_TRUE(GameManager::playerData->shouldShowWisdom());
}

TEST_F(VerseReveal, HasRoomForEveryWordOfEveryVerse) {
  LaunchAt({});
  const int columns =
      GameManager::gameDialog->Open<WisdomCollectionDialog>("WisdomCollectionDialog")->textGrideLayout->ColumnCount();
  for (int section = 0; section < GameManager::gameWisdom->GetCount(); ++section) {
    const std::string verse = GameManager::gameWisdom->GetBible(section);
    // A word longer than a row could not be placed at all, so each one is held against the real
    // column count of the dialog.
    for (const auto word : BaseFramework::Split(verse, " ")) EXPECT_LE(std::ssize(word), columns) << word;
  }
}

class Quotes : public GameTest {
 protected:
  std::vector<WisdomItem*> OpenRows() {
    Tap<WisdomButton>();
    WaitForDialog("WisdomDialog");
    Wait(1);
    return Scenes::FindAll<WisdomItem>();
  }
};

TEST_F(Quotes, TheBookAppearsWithTheFirstVerseAndGlowsUntilRead) {
  LaunchAt({.chapter = 1, .level = 2});
  EXPECT_FALSE(Scenes::Find<WisdomButton>());
  LaunchAt({.prefs = {{"SHOULD_SHOW_WISDOM", 1}}});
  EXPECT_TRUE(Find<WisdomButton>().showEffect());
  OpenRows();
  EXPECT_FALSE(Find<WisdomButton>().showEffect());
}

TEST_F(Quotes, ListTheVerseInProgressGreyedAndThenTheCollectedOnes) {
  LaunchAt({.chapter = 4, .level = 2});
  const auto rows = OpenRows();
  // One row for chapter 4, which is in progress, and three for the chapters behind it, newest
  // first: row 1 holds verse 2 and row 3 holds verse 0.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_THAT(rows[0]->bibleText->text(), HasSubstr("<color="));
  EXPECT_THAT(rows[0]->referenceText->text(), HasSubstr("<color="));
  for (char letter : GameManager::gameLevel->GetLevel(3, 0)->letters) {
    // Level 1 of the chapter is already passed, so its letters are uncovered and none may sit
    // directly inside a colour tag. The pattern spans the end of the opening tag, the letter and
    // the start of the closing one.
    EXPECT_THAT(rows[0]->bibleText->text(), Not(HasSubstr(fmt::format("33>{}<", VerseText::Lower(letter)))));
  }
  EXPECT_EQ(rows[1]->bibleText->text(), GameManager::gameWisdom->GetBible(2));
  EXPECT_EQ(rows[3]->referenceText->text(), GameManager::gameWisdom->GetReference(0));
  EXPECT_TRUE(ShowsText(fmt::format("3/{}", GameManager::gameWisdom->GetCount())));
}

TEST_F(Quotes, SurviveAWildCountAndAMissingTable) {
  // The stored count is the largest int, so adding to it would overflow. The list must stop at the
  // number of verses that exist.
  LaunchAt({.chapter = 5000, .prefs = {{"LAST_COMPLETE_WISDOM", 2147483647}}});
  EXPECT_EQ(std::ssize(OpenRows()), GameManager::gameWisdom->GetCount());
  EXPECT_TRUE(ShowsText("100%"));

  Relaunch();
  *GameManager::gameWisdom = {};
  EXPECT_THAT(OpenRows(), testing::IsEmpty());
  // With the table emptied there is nothing to divide by, and the progress must read 0% all the
  // same.
  EXPECT_EQ(Find<WisdomDialog>().progressBar->text->text(), "0%");
}

TEST_F(Quotes, ASecondBackDuringTheCurtainDoesNothing) {
  LaunchAt({});
  OpenRows();
  driver->TakeCalls();
  driver->Back();
  Wait(0.5);
  // Falls into the closing of the dialog that the first Back began. It must neither be recorded as
  // another back event nor reach the home screen and quit the game.
  driver->Back();
  Wait(2);
  EXPECT_FALSE(Showing("WisdomDialog") || driver->HasQuit());
  const auto isBackEvent = [](const auto& call) {
    return call.argumentsJson.find("click_button_back") != std::string::npos;
  };
  EXPECT_EQ(std::ranges::count_if(driver->TakeCalls(), isBackEvent), 1);
}

TEST_F(Quotes, TheGuideLeadsToThem) {
  LaunchAt({.chapter = 2, .level = 1});
  Tap("Play");
  WaitForDialog("VerseClickGuideDialog");
  Tap("WisdomButton");
  WaitForDialog("WisdomDialog");
  EXPECT_FALSE(Showing("VerseClickGuideDialog"));
}

}  // namespace
}  // namespace Lexivo
