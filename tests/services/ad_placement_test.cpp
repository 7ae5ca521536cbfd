/*
 * Shows banner, interstitial and reward placements on a simulated phone and checks the SDK calls,
 * subscriber events and analytics that follow. Loads and shows reach the SDK in a later frame,
 * while its callbacks are played back through the listener proxy that a placement registered. The
 * shared player data decides whether ads are removed and which video is reported.
 */
#include "services/ads/ad_placement.h"

#include "game/manager/game_manager.h"
#include "game/player/player_data.h"
#include "services/analytics/firebase_analytics_util.h"
#include "services/services_test.h"

namespace Lexivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdPlacements : public testing_support::ServicesTest {
 protected:
  AdPlacements() {
    // Inactive, so that the stored values are there without the launch rules, which need the other managers.
    Node& player = Scenes::Root().Child("Player");
    player.setActive(false);
    GameManager::playerData = player.Add<PlayerData>();
    GameManager::playerData->setFirstLoginTime(Clock::Now());
    GameSDK::Firebase::FirebaseAnalyticsUtil::Init();
    GameAdManager::Init(false, 0);
    phone->Answer("isValid", true);
    // Runs the queued setup work, whose calls are then taken away so that they do not mix with
    // those of the test.
    Frames();
    phone->Take();
  }

  // Uses the proxy registered last, so the report goes to the newest placement.
  void SdkReports(const char* callback) { CallBack(phone->Last("setADListener")[1], callback, "net"); }
};

TEST_F(AdPlacements, AVideoReportsWhetherItWasWatchedEvenAfterItsMakerLetGo) {
  std::vector<std::string> heard;
  for (const bool watch : {false, true}) {
    auto video = RewardPlacement::Create(GameAdID::RewardGameID);
    video->OnADCloseEvent.Subscribe([&](auto&) { heard.emplace_back("closed"); });
    video->OnAdRewardCloseEvent.Subscribe(
        [&](auto&, bool complete) { heard.emplace_back(complete ? "paid" : "skipped"); });
    // The callbacks below must still find the subscribers although the test's own reference is
    // gone. A close without a completion counts as skipped, and the reward result comes before the
    // plain close.
    video.reset();
    if (watch) SdkReports("onRewardedVideoCompleted");
    SdkReports("onADClose");
  }
  EXPECT_THAT(heard, ElementsAre("skipped", "closed", "paid", "closed"));
}

TEST_F(AdPlacements, ADisposedPlacementStillSendsItsAnalytics) {
  const auto video = RewardPlacement::Create(GameAdID::RewardGameID);
  video->RegisterDefaultLogEvent("gift");
  // The first name stays: "gift" is sent as show_from, and this one nowhere.
  video->RegisterLogEvent("ignored");
  video->OnADShowEvent.Subscribe([](auto&) { FAIL(); });
  video->Dispose();
  SdkReports("onADShow");
  EXPECT_THAT(phone->Take("firebase"), ElementsAre(R"(AnalyticsUtil.logEvent("ad_game_reward","show_ad","reward01"))",
                                                   R"(AnalyticsUtil.logEvent("ad_game_reward","show_from","gift"))"));
}

TEST_F(AdPlacements, RemovingAdsLeavesOnlyVideos) {
  const auto showAll = [&] {
    GameAdManager::RequestAD();
    BannerPlacement::Create(GameAdID::BannerID)->ShowAd();
    InterstitialPlacement::Create(GameAdID::InterstitalLevelPassID)->ShowAd();
    RewardPlacement::Create(GameAdID::RewardGameID)->ShowAd();
    // Drops what was called at once, so that the result holds only the work of the next frame.
    phone->Take();
    Frames();
    return phone->Take();
  };
  constexpr char kLoadVideo[] = R"(ui:TovaloAd.load("reward01"))";
  constexpr char kShowVideo[] = R"(ui:TovaloAd.show("reward01"))";
  EXPECT_THAT(showAll(), ElementsAre(R"(ui:TovaloAd.load("banner01"))", R"(ui:TovaloAd.load("inter01"))", kLoadVideo,
                                     R"(ui:AdBridge.showBanner("banner01","Activity",0,0))",
                                     R"(ui:TovaloAd.show("inter01"))", kShowVideo));
  GameManager::playerData->setIsRemoveADS(true);
  Frames();
  EXPECT_THAT(showAll(), ElementsAre(kLoadVideo, kShowVideo));
}

TEST_F(AdPlacements, OnlyTheFiftySixthVideoOfTheFirstWeekIsReportedReadyOrNot) {
  phone->Answer("isValid", false);
  const auto show = [&] {
    RewardPlacement::Create(GameAdID::RewardGameID)->ShowAd();
    return phone->Take("veltaplug");
  };
  // From 54 the three shows are videos 55, 56 and 57. Only the middle one is reported, with three
  // events, even though isValid answers false.
  GameManager::playerData->setRewardVideoCount(54);
  EXPECT_THAT(show(), IsEmpty());
  EXPECT_THAT(show(), testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("rewarded_ads_user"))));
  EXPECT_THAT(show(), IsEmpty());

  Clock::Simulate(Clock::Now() + std::chrono::days(7));
  // The next show would again be video 56, but the first login now lies seven days back.
  GameManager::playerData->setRewardVideoCount(55);
  EXPECT_THAT(show(), IsEmpty());
}

}  // namespace
}  // namespace Lexivo
