/*
 * Follows the rating prompt through its outcomes: low stars lead to a feedback form posted to a
 * server, four stars end the asking, and closing counts as a refusal. It also covers the separate
 * opinion button of a level. The feedback address is overridden to a loopback server, whose
 * handler passes the posted form to the test through a promise.
 */
#include <future>

#include "engine/storage/settings.h"
#include "game/managers.h"
#include "game_support/game_test.h"
#include "support/loopback_server.h"

namespace Lexivo {
namespace {

class Rating : public GameTest {
 protected:
  void EnterLevel(bool asksForRating) {
    // Set before Play is tapped, so that the level finds the flag when it opens.
    GameManager::gameStatus->shouldShowRate = asksForRating;
    Tap("Play");
    WaitForScene("Game");
    if (asksForRating) WaitForDialog("RateDialog");
  }
};

TEST_F(Rating, ThreeStarsLeadToFeedbackThatReachesTheServer) {
  // Declared before the server so that it outlives the handler that refers to it. It takes a
  // single post: a second set_value would throw.
  std::promise<httplib::Params> posted;
  const testing_support::LoopbackServer server(
      [&](const httplib::Request& request, httplib::Response&) { posted.set_value(request.params); });
  LaunchAt({.chapter = 3});
  Settings::Override(fmt::format(R"({{"hosts": {{"feedback": "{}"}}}})", server.url()));
  EnterLevel(true);
  Tap("Star 3");
  WaitForDialog("FeedbackDialog");
  Tap("Star 1");
  Tap("TextBox");
  driver->Type("  ");
  // Blanks alone do not enable sending, yet they stay in the box, so the posted text below begins
  // with them.
  EXPECT_FALSE(driver->Press("Send Button"));
  driver->Type("More & harder");
  Tap("Send");

  auto form = posted.get_future();
  // Polls in short steps instead of blocking in get, which would hold up the test until the post
  // arrived.
  WaitUntil([&] { return form.wait_for(std::chrono::milliseconds(5)) == std::future_status::ready; }, "the post");
  // The suffix 3-1 joins the 3 stars of the prompt with the 1 star tapped in the form, and the
  // ampersand shows that the text is encoded properly.
  EXPECT_THAT(form.get(), testing::IsSupersetOf(
                              {testing::Pair("feedback", "  More & harder --- 3-1"), testing::Pair("star", "3")}));
  EXPECT_TRUE(GameManager::playerData->isFeedback());
  EXPECT_FALSE(GameManager::playerData->isRate());
}

TEST_F(Rating, FourStarsEndTheAskingWithoutAForm) {
  LaunchAt({.chapter = 3});
  EnterLevel(true);
  Tap("Star 4");
  Wait(1);
  EXPECT_THAT(driver->Dialogs(), testing::IsEmpty());
  EXPECT_TRUE(GameManager::playerData->isRate());
}

TEST_F(Rating, TheCrossAndTheBackKeyEachCountOneRefusal) {
  LaunchAt({.chapter = 3});
  EnterLevel(true);
  Tap("CloseButton");
  Relaunch();
  EnterLevel(true);
  driver->Back();
  driver->Back();
  // Three closing actions give a count of 2: one for the cross and one for the first Back, with
  // the second Back adding nothing.
  EXPECT_EQ(GameManager::playerData->rateCloseCount(), 2);
}

TEST_F(Rating, AnOpinionMarksTheLevelAndHidesTheButton) {
  LaunchAt({.chapter = 3});
  EnterLevel(false);
  Tap("EvaluateButton");
  WaitForDialog("EvaluateDialog");
  Tap("Dislike");
  Wait(1);
  EXPECT_EQ(Prefs::GetString("ALL_EVALUATE_LEVEL"), std::to_string(GameManager::gameLevel->CurrentLevel()->levelIndex));
  EXPECT_FALSE(driver->Press("EvaluateButton"));
}

}  // namespace
}  // namespace Lexivo
