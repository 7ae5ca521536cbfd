/*
 * Plays quiz rounds of five questions against the clock and checks where a win, a loss, a pause or
 * a broken round leads. Right answers are looked up in the current level, so the tests do not
 * depend on the questions shipped. EnterWith replaces the quiz data for rounds that the real ones
 * do not offer. The saved position moves on with a win and stays after a loss.
 */
#include "framework/storage/ez_file.h"
#include "game/loading/game_asset.h"
#include "game/managers.h"
#include "game_support/game_test.h"
#include "modes/quiz/quiz_controller.h"

namespace Lexivo {
namespace {

class BibleQuiz : public GameTest {
 protected:
  void Enter(int round = 0) {
    LaunchAt({.chapter = 6, .prefs = {{"CURRENT_QUIZ_INDEX", round}}});
    ChooseTheQuiz();
    WaitForScene("Quiz");
  }
  // Enters a round of one's own, given as the JSON list of its questions.
  void EnterWith(const std::string& questions) {
    LaunchAt({.chapter = 6});
    // The asset is kept encrypted, so the made-up JSON is encrypted as well before InitQuiz reads
    // it. Both steps come after the launch and before the quiz is chosen.
    GameManager::gameAsset->quizAsset = EzFile::RijndaelEncrypt(R"({"levels": [{"qaBeans": )" + questions + "}]}");
    GameManager::gameQuiz->InitQuiz();
    ChooseTheQuiz();
  }
  void ChooseTheQuiz() {
    Tap("More Games");
    Tap("Bible Quiz");
    WaitUntil([] { return Scenes::ActiveName() == "Quiz"; }, "the quiz");
  }
  void Answer(int question, bool rightly = true) {
    // Needs a question with four answers and a right one named, since the first letter of correct
    // is read.
    const Quiz::QuizQABean& qa = GameManager::gameQuiz->CurrentLevel()->qaBeans[question];
    WaitUntil([] { return !Find<Quiz::QuizController>().isPaused; }, "a question");
    // The letter becomes an index, and a wrong answer is the next one round: for D, (3 + 1) % 4
    // gives 0, which is A.
    Tap(qa.answers[(qa.correct.front() - 'A' + (rightly ? 0 : 1)) % 4]);
  }
  void WinRound() {
    for (int question = 0; question < 5; ++question) Answer(question);
    WaitForDialog("QuizWinDialog");
  }
  static int Position() { return GameManager::playerData->currentQuizIndex(); }
};

TEST_F(BibleQuiz, AWonRoundPaysAndTheNextFollows) {
  Enter();
  WinRound();
  EXPECT_TRUE(ShowsText("100"));
  driver->Back();
  Tap("No, thanks");
  WaitUntil([] { return ShowsText("Bible Quiz 1 of 5"); }, "the next round");
  EXPECT_EQ(Coins(), 550);
  EXPECT_EQ(Position(), 1);
}

TEST_F(BibleQuiz, QuittingWhileTheCoinsFlyKeepsThemAndDoesNotRepeatTheRound) {
  Enter();
  WinRound();
  Tap("No, thanks");
  Relaunch();
  EXPECT_EQ(Coins(), 550);
  EXPECT_EQ(Position(), 1);
}

TEST_F(BibleQuiz, TheLastRoundLeadsHome) {
  Enter(59);
  driver->SetAds(host::AdSupply::None);
  WinRound();
  Tap("Collect");
  WaitForScene("Home");
}

TEST_F(BibleQuiz, AVideoRestartsALostRoundAndOneThatFailsLeavesAWayOut) {
  Enter();
  Answer(0);
  Answer(1, false);
  Tap("Try Again");
  WaitUntil([this] { return Showing("HostAd"); }, "the video");
  Wait(6);
  driver->Back();
  WaitUntil([] { return ShowsText("Bible Quiz 1 of 5"); }, "the restart");

  driver->SetAds(host::AdSupply::Fail);
  Answer(0, false);
  Tap("Try Again");
  Tap("Continue");
  WaitForScene("Home");
  EXPECT_EQ(Position(), 0);
}

TEST_F(BibleQuiz, TimeStandsStillUnderThePauseAndThenRunsOut) {
  Enter();
  driver->SetPaused(true);
  driver->SetPaused(false);
  // The 20 s under the dialog must not count. After it closes the time lasts another 13 s and is
  // over by 14.5 s.
  Wait(20);
  ASSERT_TRUE(Showing("QuizPausedDialog"));
  driver->Back();
  Wait(13);
  EXPECT_THAT(driver->Dialogs(), testing::IsEmpty());
  Wait(1.5);
  EXPECT_TRUE(Showing("QuizDefeatDialog"));
}

TEST_F(BibleQuiz, APauseDuringTheFirstEntranceOutlastsIt) {
  LaunchAt({.chapter = 6});
  GameManager::gameScene->LoadScene("Quiz");
  WaitUntil([] { return Scenes::ActiveName() == "Quiz"; }, "the quiz");
  // The scene has only just become active, so the pause falls into the entrance of the first
  // question.
  driver->SetPaused(true);
  driver->SetPaused(false);
  Wait(20);
  EXPECT_THAT(driver->Dialogs(), testing::ElementsAre("QuizPausedDialog"));
}

TEST_F(BibleQuiz, WithoutARoundTheSceneLeadsBack) {
  LaunchAt({.chapter = 6, .prefs = {{"CURRENT_QUIZ_INDEX", -3}}});
  GameManager::gameScene->LoadScene("Quiz");
  Wait(1.5);
  WaitForScene("Home");
}

TEST_F(BibleQuiz, ARoundWithoutQuestionsLeadsBackUnpaid) {
  EnterWith("[]");
  WaitForScene("Home");
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(Coins(), 500);
}

TEST_F(BibleQuiz, AQuestionThatNamesNoRightAnswerLosesAndSpareButtonsAreHidden) {
  // No right answer is named, so even Noah loses. With two answers given, the third button must
  // not react.
  EnterWith(R"([{"question": "Who built the ark?", "answers": ["Noah", "Moses"]}])");
  WaitForScene("Quiz");
  EXPECT_FALSE(driver->Press("AnswerC"));
  Tap("Noah");
  WaitForDialog("QuizDefeatDialog");
}

}  // namespace
}  // namespace Lexivo
