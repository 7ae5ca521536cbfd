/*
 * Plays the letter wheel by touch and checks what a gesture selects, when the wheel must ignore
 * one, and how tutorials, hints, praise and dialogs share the screen with it. A test opens a level
 * through the fixture, presses, moves and lifts through the driver, then reads the live wheel,
 * grid and dialogs. The selection has to be read before the finger lifts, since lifting ends the
 * gesture. The layout tests repeat their checks on several screen sizes, with a new launch for
 * each.
 */
#include "engine/core/screen.h"
#include "engine/input/pointer.h"
#include "engine/text/text_layout.h"
#include "game/guides/guide_dialog.h"
#include "game/hints/combo.h"
#include "level_test.h"
#include "meta/wheels/turn_table_button.h"

namespace Lexivo {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The room between the ink of each letter in the strip and the next, in pixels.
std::vector<float> InkGaps(const SelectedPanel& strip) {
  // Holds one gap fewer than there are letters, so a strip of one letter or none gives an empty
  // list.
  std::vector<float> gaps;
  std::optional<float> lastRight;
  for (const auto& letter : strip.GetLetters()) {
    const Label& label = *letter->letter->letterImage;
    const Rect box = label.node().rect();
    const Rect ink = InkBounds(label.layout());
    // The ink is measured from the corner of the label's box, so that corner is added before the
    // transform to the world.
    const Rect world = label.node().worldTransform().Bounds({box.min + ink.min, box.min + ink.max});
    if (lastRight) gaps.push_back(Screen::FromWorld(world.min).x - *lastRight);
    lastRight = Screen::FromWorld(world.max).x;
  }
  return gaps;
}

class WheelPlay : public LevelTest {
 protected:
  // Needs the finger to be down already and does not lift it. The last step is 30 / 30 = 1, so the
  // drag ends exactly on the target.
  void DragStraight(Vec2 from, Vec2 to) {
    constexpr int kSteps = 30;
    for (int step = 1; step <= kSteps; ++step) driver->Move(from + (to - from) * (static_cast<float>(step) / kSteps));
  }
  // The indices of the selected tiles.
  static std::vector<int> Selection() {
    // Kept in the order of selection, each index counting within letterBlocks, so that it can be
    // compared with the argument of Tile().
    std::vector<int> indices;
    const auto& tiles = Wheel().letterBlocks;
    for (const auto& tile : Wheel().selectedBlocks)
      indices.push_back(static_cast<int>(std::ranges::find(tiles, tile) - tiles.begin()));
    return indices;
  }
  // A point of the wheel, in the driver's pixels, at which a press lands on the dialog's own background.
  static Vec2 WheelUnder(const std::string& dialog) {
    constexpr float kStep = 0.1f;
    const Rect wheel = Wheel().node().worldBounds();
    for (float y = wheel.min.y; y < wheel.max.y; y += kStep) {
      for (float x = wheel.min.x; x < wheel.max.x; x += kStep) {
        const Vec2 point = Screen::FromWorld({x, y});
        const Node* hit = HitTest(point);
        // HitTest counts y from the bottom and the driver from the top. On a screen 1920 high, a
        // hit at y = 500 is pressed at 1420.
        if (hit && hit->name() == dialog) return {point.x, Screen::Size().y - point.y};
      }
    }
    throw std::runtime_error(dialog + " covers the whole wheel");
  }
};

TEST_F(WheelPlay, AStraightDragPastATileNeitherPicksItNorStepsBackOntoIt) {
  for (int count = 3; count <= 7; ++count) {
    // Dialogs that come with the level would take the press, so they are closed one by one, with a
    // pause on both sides of each Back.
    Open(FirstLevelWhere(
        [&](const LevelBean& level) { return level.levelIndex > 2 && std::ssize(level.letters) == count; }));
    while (!driver->Dialogs().empty()) Wait(0.5), driver->Back(), Wait(0.5);
    // Only the tile between two that are two apart comes near their line; it is largest while selected.
    for (int middle = 0; middle < count; ++middle) {
      // Adding count before the remainder keeps the index from going negative: with 5 letters and
      // middle 0, before is (0 + 5 - 1) % 5 = 4 and after is 1.
      const int before = (middle + count - 1) % count, after = (middle + 1) % count;
      driver->Down(Tile(middle));
      DragStraight(Tile(middle), Tile(before));
      // This leg passes close to the middle tile while that is the one before the last, so
      // touching it would undo the latest letter instead of adding one.
      DragStraight(Tile(before), Tile(after));
      EXPECT_THAT(Selection(), ElementsAre(middle, before, after)) << count << " letters";
      // Steps back twice, to a single selected tile, so that the lift does not hand in a
      // three-letter word before the next round.
      driver->Move(Tile(before));
      driver->Move(Tile(middle));
      driver->Up();
    }
  }
}

TEST_F(WheelPlay, TheLineEndsAtTheFingerAndOnlyTheTileBeforeTheLastStepsBack) {
  Open({.level = 3});
  driver->Down(Tile(0));
  // The return to tile 0 must change nothing: the last tile is 2 then, and only tile 1, just
  // before it, can undo it.
  for (const int tile : {1, 2, 0}) driver->Move(Tile(tile));
  EXPECT_THAT(Selection(), ElementsAre(0, 1, 2));
  driver->Move(Tile(1));
  EXPECT_THAT(Selection(), ElementsAre(0, 1));
  EXPECT_FALSE(Wheel().bottomRightObj->interactable());

  driver->Move({540, 960});
  EXPECT_THAT(driver->TakeSounds(), Contains("cancel"));
  // On a screen 1920 high, y = 960 is the same from the top and from the bottom, so the driver's
  // point needs no flip here.
  EXPECT_EQ(Vec2(Wheel().lineRenderer->points.back()), Screen::ToWorld({540, 960}));
  driver->Up();
  EXPECT_TRUE(Wheel().lineRenderer->points.empty());
  EXPECT_TRUE(Wheel().bottomRightObj->interactable());
}

TEST_F(WheelPlay, NoGestureStartsOutsideItDuringAShuffleOrUnderADialog) {
  Open({.level = 3});
  // Moves onto a tile even when the press began elsewhere, to show that the start of a gesture
  // decides whether it counts. The result is taken before the lift.
  const auto selects = [&](Vec2 start) {
    driver->Down(start);
    driver->Move(Tile(0));
    const bool selected = !Selection().empty();
    driver->Up();
    return selected;
  };
  EXPECT_FALSE(selects({540, 400}));
  Tap("ShuffleButton");
  Wait(0.3);
  Tap("ShuffleButton");
  // The wheel must still refuse a touch about 0.8 s after the second tap and accept one some 0.3 s
  // later, which brackets the length of the block.
  Wait(0.8);
  EXPECT_FALSE(selects(Tile(0)));
  Wait(0.3);
  EXPECT_TRUE(selects(Tile(0)));
  driver->Back();
  WaitForDialog("SettingDialog");
  EXPECT_FALSE(selects(Tile(0)));
}

TEST_F(WheelPlay, ThePressThatClosesADialogStartsNoWordBeneathIt) {
  Open({.chapter = 1, .level = 3});
  // One dialog that goes at once, one that shrinks away.
  const std::pair<std::string, std::function<void()>> dialogs[] = {
      {"HintClickGuideDialog", [] {}},
      {"HelpDialog", [&] { driver->Back(), Tap("How to Play"), WaitForDialog("HelpDialog"); }}};
  // The hint guide is up as soon as the level opens, so its opener does nothing and it has to come
  // first. The help dialog is then opened over the level.
  for (const auto& [dialog, open] : dialogs) {
    SCOPED_TRACE(dialog);
    open();
    ASSERT_TRUE(Showing(dialog));
    // Drops the sounds made so far, so that a connect sound found below can only come from this
    // press.
    driver->TakeSounds();
    driver->Down(WheelUnder(dialog));
    // Crosses all the tiles under the same press, which must stay spent on the dialog even if that
    // goes at once.
    for (std::size_t tile = 0; tile < Wheel().letterBlocks.size(); ++tile) driver->Move(Tile(tile));
    EXPECT_THAT(Selection(), testing::IsEmpty());
    driver->Up();
    Wait(0.5);
    EXPECT_FALSE(Showing(dialog));
    EXPECT_THAT(driver->TakeSounds(), testing::Not(Contains(testing::StartsWith("connect"))));
  }
  EXPECT_TRUE(Wheel().bottomLeftObj->interactable());
  // A new press has to work again, which shows that only the closing one was swallowed.
  driver->Down(Tile(0));
  EXPECT_THAT(Selection(), ElementsAre(0));
  driver->Up();
}

TEST_F(WheelPlay, TheTutorialTakesOnlyTheWordItNamesAndBlocksTheHint) {
  Open({.chapter = 1});
  WaitUntil([] { return Wheel().handTransform->active(); }, "the hand");
  const std::vector<std::string> words = Answers();
  Spell(words[1]);
  // A raw tap at the button's place. The fixture's Tap would wait for the button to become
  // tappable, and here it must not be.
  driver->Tap(Driver::CenterOf(Wheel().bottomRightObj->node()));
  EXPECT_EQ(Grid().answerCount, 0);
  EXPECT_EQ(Coins(), 500);
  Spell(words[0]);
  EXPECT_TRUE(ShowsText("Great! Now swipe to build the word " + words[1] + "."));

  // The first word was saved, so the tutorial has to go on with the second one after a restart.
  Reopen();
  EXPECT_TRUE(ShowsText("Connect " + words[1]));
  Spell(words[1]);
  EXPECT_FALSE(Showing("GuideDialog"));
  EXPECT_TRUE(Game().isGameComplete);
}

TEST_F(WheelPlay, TheTutorialCardCoversNeitherTheWordsItLiftsNorTheWheelOnAnyShapeOfScreen) {
  for (const Vec2 size : {Vec2(1440, 1920), Vec2(1080, 1920), Vec2(1080, 2520)}) {
    const std::string shape = fmt::format("{}x{}", size.x, size.y);
    SCOPED_TRACE(shape);
    // A fresh install each time.
    options.size = size;
    options.dataDir = (dataDir.path() / shape).string();
    // Not LaunchAt, which would mark the terms as accepted and leave no Accept button to tap.
    Launch();
    Tap("Accept");
    WaitForDialog("GuideDialog");
    // A copy, since the dialog that owns the words is gone once the last of them is spelled.
    const std::vector<std::string> taught = Find<GuideDialog>().words;
    std::vector<std::string> lifted = {"Canvas/Bottom/Wheel"};
    for (const std::string& word : taught) {
      // The slashes tie the match to a whole node name, so /Word_WET/ does not match
      // /Word_WETTER/. Earlier words stay in the list and are checked again with each new one.
      lifted.push_back("/Word_" + word + "/");
      Wait(1);
      EXPECT_THAT(Covered("GuideDialog/FitPanel/Content", lifted), testing::IsEmpty()) << "while it names " << word;
      Spell(word);
    }
    EXPECT_FALSE(Showing("GuideDialog"));
  }
}

TEST_F(WheelPlay, ThePraiseLeavesTheTutorialCardAndTheBoardInSightOnEveryShapeWithOrWithoutTheBanner) {
  std::vector<std::string> inSight = kBoardInSight;
  inSight.insert(inSight.end(), {"GuideDialog/FitPanel/Content", "Top/CoinCounter", "Top/LevelText", "Top/menu"});
  for (const Vec2 size : {Vec2(1440, 1920), Vec2(1080, 1920), Vec2(1080, 2520)}) {
    for (const bool banner : {false, true}) {
      const std::string shape = fmt::format("{}x{}{}", size.x, size.y, banner ? " with the banner" : "");
      SCOPED_TRACE(shape);
      options.size = size;
      options.dataDir = (dataDir.path() / shape).string();
      Launch();
      // The banner comes with later levels, but no layout of the first may rest on that.
      if (banner) GameManager::gameConfig->bannerFirstShowLevel = 1;
      Tap("Accept");
      WaitForDialog("GuideDialog");
      // Without this, a banner that failed to show would let the round pass on the same layout as
      // the one without it.
      ASSERT_EQ(Game().isBannerShowed(), banner);
      const std::vector<std::string> taught = Find<GuideDialog>().words;
      for (const std::string& word : taught) {
        Spell(word);
        double shown = 0;
        // Checks frame by frame for as long as the praise exists. UnderThePraise throws if its
        // image is not drawn, so a frame cannot pass for want of anything to compare.
        for (; Scenes::Find<Combo>(); shown += 1.0 / 60) {
          EXPECT_THAT(UnderThePraise(inSight), testing::IsEmpty()) << word << "'s praise after " << shown << " s";
          Wait(1.0 / 60);
        }
        // If no praise came, the loop would not run and shown would stay 0, so this also catches a
        // word that went unpraised.
        EXPECT_GT(shown, 1) << word << "'s praise";
      }
      EXPECT_FALSE(Showing("GuideDialog"));
    }
  }
}

TEST_F(WheelPlay, TheSecondLevelsHandFollowsAShuffleAndStopsOnceATileIsTouched) {
  Open({.chapter = 1, .level = 2});
  const auto handShows = [] { return Wheel().handTransform->active(); };
  WaitUntil(handShows, "the hand");
  for (int shuffles = 0; shuffles < 3; ++shuffles) {
    Tap("ShuffleButton");
    WaitUntil(handShows, "the hand");
    // Looked up anew after each shuffle by the first letter of the first answer: for WET it would
    // be LetterBlock_W.
    const Node& first = *Wheel().node().Find(std::string("LetterBlock_") + Answers()[0][0]);
    EXPECT_TRUE(first.Get<LetterBlock>()->Reaches(Vec2(Wheel().handTransform->worldPosition())));
  }
  driver->Tap(Tile(0));
  // Long enough for a hand that was merely hidden to come back.
  Wait(2.5);
  EXPECT_FALSE(handShows());
}

TEST_F(WheelPlay, UsingTheHintEndsItsTutorialAndLeavesTheButtonWorking) {
  Open({.chapter = 1, .level = 3});
  ASSERT_TRUE(Showing("HintClickGuideDialog"));
  Tap("HintButton");
  EXPECT_FALSE(Showing("HintClickGuideDialog"));
  Tap("HintButton");
  // Both taps are paid for: 500 - 2 * 120 = 260.
  EXPECT_EQ(Coins(), 260);
}

TEST_F(WheelPlay, ADialogOverTheHintTutorialCoversItsButtonsAndTakesTheirTaps) {
  Open({.chapter = 1, .level = 3});
  ASSERT_TRUE(Showing("HintClickGuideDialog"));
  driver->SetPaused(true);
  // The date moves on while the game is paused, so that the resume finds a new day and offers the
  // daily reward.
  driver->SetClock("2026-03-06 08:00:00");
  driver->SetPaused(false);
  WaitForDialog("DailyLotteryDialog");
  // The reward's own node holds its dim, and what it covers is drawn before it.
  std::vector<std::string> drawnOverTheReward;
  bool rewardDrawn = false;
  for (const auto& node : ScreenNodes()) {
    const std::string path = node["path"];
    rewardDrawn = rewardDrawn || path == "DailyLotteryDialog";
    if (rewardDrawn && path.find("Wheel/") != path.npos && path.find("Button") != path.npos) {
      drawnOverTheReward.push_back(path);
    }
  }
  EXPECT_THAT(drawnOverTheReward, testing::IsEmpty());
  // Raw taps again, aimed at where the buttons stand beneath the reward. Neither may close the
  // guide or cost coins.
  driver->Tap(Driver::CenterOf(Wheel().bottomLeftObj->node()));
  driver->Tap(Driver::CenterOf(Wheel().bottomRightObj->node()));
  Wait(0.5);
  EXPECT_THAT(driver->Dialogs(), ElementsAre("HintClickGuideDialog", "DailyLotteryDialog"));
  EXPECT_EQ(Coins(), 500);

  Tap("Claim");
  Tap("Collect");
  WaitUntil([this] { return driver->Dialogs() == std::vector<std::string>{"HintClickGuideDialog"}; }, "the coins");
  EXPECT_EQ(Coins(), 530);
  Tap("HintButton");
  EXPECT_FALSE(Showing("HintClickGuideDialog"));
  // One hint after the reward: 500 + 30 - 120 = 410.
  EXPECT_EQ(Coins(), 410);
}

TEST_F(WheelPlay, TheCornerButtonsStandUnderTheSideButtonsOnEveryShapeOfScreen) {
  for (const Vec2 size : {Vec2(1200, 1600), Vec2(1080, 1920), Vec2(900, 2100)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    options.size = size;
    Open({.level = 3});
    // The places of the side buttons, which slide in and out of them.
    const Node& left = *Grid().extraCenter;
    const Node& right = *Grid().turnTableButton->node().parent();
    EXPECT_NEAR(Driver::CenterOf(Wheel().bottomLeftObj->node()).x, Driver::CenterOf(left).x, 1);
    EXPECT_NEAR(Driver::CenterOf(Wheel().bottomRightObj->node()).x, Driver::CenterOf(right).x, 1);
  }
}

TEST_F(WheelPlay, AnyWordReadsEvenlyInTheStripOfTheGameAndOfTheDailyPuzzle) {
  const auto measure = [&](const std::string& where) {
    SelectedPanel& strip = Find<SelectedPanel>();
    std::vector<float> gaps;
    for (const std::string word : {"WET", "JIMMY", "WIGWAM", "MIJ", "LOVE"}) {
      for (const char letter : word) strip.AddLetter(letter);
      Wait(0.05);
      std::ranges::copy(InkGaps(strip), std::back_inserter(gaps));
      strip.DoClear();
    }
    const auto [least, most] = std::ranges::minmax(gaps);
    // Compares the gaps of all five words together, 2 + 4 + 5 + 2 + 3 = 16 of them, so the spacing
    // must also agree from word to word.
    EXPECT_LT(most - least, 2) << where << ": gaps from " << least << " to " << most;
    // Evenness alone would also hold for letters that all touch.
    EXPECT_GT(least, 8) << where;
  };
  Open({.level = 3});
  measure("game");
  // Stops short of Enter, which would tap Play and leave the home scene.
  LaunchAt({.chapter = 7});
  Tap("DailyButton");
  WaitForScene("Crossy");
  measure("daily puzzle");
}

}  // namespace
}  // namespace Lexivo
