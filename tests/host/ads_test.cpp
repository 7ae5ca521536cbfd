/*
 * Calls the ad SDK as the game would and checks which callbacks the desktop host sends back, and
 * in what order. One listener serves all three placements and notes each callback as a word. Heard
 * runs a few frames so that answers can arrive, then hands over the list and empties it, so an
 * expectation covers only what came since the last one. Tests begin with Start, which leaves every
 * placement loaded, except the one that brings its own configuration.
 */
#include "engine/bridge/bridge.h"
#include "engine/storage/files.h"
#include "engine/storage/package.h"
#include "host/host_test.h"
#include "host/prelude.h"
#include "kit/kit.h"
#include "services/ads/game_ad_manager.h"
#include "services/ads/sdk/tovalo_ad.h"

namespace host {
namespace {

using ADSDKv3::BannerPosition;
using ADSDKv3::TovaloAd;
using ADSDKv3::Common::AdError;
using testing::ElementsAre;

constexpr const char* kBanner = Lexivo::GameAdID::BannerID;
constexpr const char* kInterstitial = Lexivo::GameAdID::InterstitalLevelPassID;
constexpr const char* kVideo = Lexivo::GameAdID::RewardGameID;

// Errors are noted as their bare code and the placement's id is dropped, so a test tells
// placements apart only by the order of its calls.
struct Listener : ADSDKv3::Common::IADListener, ADSDKv3::Common::IInitListener {
  void OnSuccess() override { heard.push_back("ready"); }
  void OnError(const AdError& error) override { heard.push_back(std::to_string(error.Code)); }
  void OnError(const std::string&, const AdError& error) override { OnError(error); }
  void OnADLoaded(const std::string&) override { heard.push_back("loaded"); }
  void OnADShow(const std::string&) override { heard.push_back("show"); }
  void OnADClick(const std::string&) override { heard.push_back("click"); }
  void OnADClose(const std::string&) override { heard.push_back("close"); }
  void OnRewardedVideoCompleted(const std::string&) override { heard.push_back("reward"); }

  std::vector<std::string> heard;
};

class HostAds : public testing_support::HostTest {
 protected:
  // Does not wait for the answer: "ready" or an error code turns up in the next Heard.
  void Init() {
    TovaloAd::Get().Init(ADSDKv3::TovaloAdSettings("app", "1").SetInitListener(listener));
    for (const char* id : {kBanner, kInterstitial, kVideo}) TovaloAd::Get().SetADListener(id, listener);
  }

  void Start() {
    Init();
    ASSERT_THAT(Heard(), ElementsAre("ready"));
    for (const char* id : {kBanner, kInterstitial, kVideo}) TovaloAd::Get().Load(id);
    ASSERT_THAT(Heard(), ElementsAre("loaded", "loaded", "loaded"));
  }

  // Launches with a package that holds nothing but this configuration.
  void InitWith(std::string_view config) {
    // The settings are copied from the package in use, so this has to come before packageDir
    // points to the new folder.
    ASSERT_TRUE(Files::Write(package.path() / "settings.json", *Package::Read("settings.json")));
    ASSERT_TRUE(Files::Write(package.path() / "adDefaultConfig.json", config));
    options.packageDir = package.path();
    Restart();
    Init();
  }

  std::vector<std::string> Heard() {
    Settle();
    return std::exchange(listener->heard, {});
  }

  static bool IsReady(const char* id) { return TovaloAd::Get().IsValid(id, false, id); }

  testing_support::TempDir package;
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(HostAds, AVideoRewardsOnceAfterFiveSecondsOfPlayAndLoadsAgain) {
  Start();
  TovaloAd::Get().Show(kVideo);
  Wait(4.5);
  // Paused time must not count as play. After 4.5 s of play and a 10 s pause, about half a second
  // of the five is left, which the label rounds up to 1.
  app->SetPaused(true);
  Wait(10);
  app->SetPaused(false);
  EXPECT_THAT(Heard(), ElementsAre("show"));
  EXPECT_EQ(kit::LabelOf(*Find("HostAd/Card/Playing/tile_gold")).text(), "1");
  EXPECT_FALSE(IsReady(kVideo));

  // Brings the play to 7.5 s, past the five that earn the reward.
  Wait(3);
  Tap(Find("HostAd/Card/Finished/ContinueButton"));
  // The reward comes before the close, and the host loads the next video without being asked.
  EXPECT_THAT(Heard(), ElementsAre("reward", "close", "loaded"));
  EXPECT_FALSE(Find("HostAd"));
  EXPECT_TRUE(IsReady(kVideo));
}

TEST_F(HostAds, ClosingAVideoEarlyIsASkip) {
  Start();
  for (const bool byBackKey : {false, true}) {
    TovaloAd::Get().Show(kVideo);
    // Stops a second short of the reward. The 2 s afterwards run past the five-second mark, so a
    // video still counting unseen would show up as a "reward".
    Wait(4);
    byBackKey ? Back() : Tap(Find("HostAd/CloseButton"));
    Wait(2);
    EXPECT_THAT(Heard(), ElementsAre("show", "close", "loaded"));
  }
}

TEST_F(HostAds, AFullScreenCardTakesAllInputAndOutlivesTheScene) {
  Start();
  TovaloAd::Get().Show(kInterstitial);
  // Refused with 2110 because a card is already open. It is not queued either: no second "show"
  // follows when the first card closes.
  TovaloAd::Get().Show(kVideo);
  EXPECT_THAT(Heard(), ElementsAre("show", "2110"));

  Ref<Node> gameButton;
  // This button belongs to a scene loaded under the open card, which must go on blocking it.
  Scenes::Register("Next", [&](Node& scene) {
    gameButton = kit::MainButton(kit::Screen(scene.Child("Canvas"), "Overlay"), "Play");
  });
  Scenes::Load("Next");
  Settle();
  EXPECT_FALSE(IsTappable(*gameButton));
  Tap(Find("HostAd/Card/Poster"));
  Input::FeedBack();
  Frames();
  // The card has used up the back key, so the game must not see it as well.
  EXPECT_FALSE(Input::BackPressed());
  EXPECT_THAT(Heard(), ElementsAre("click", "close", "loaded"));
  EXPECT_TRUE(IsTappable(*gameButton));
}

TEST_F(HostAds, OneBannerShowsAtItsEdgeAndHidingItReportsOneClose) {
  Start();
  TovaloAd::Get().ShowBannerAD(kBanner, BannerPosition::TOP, 20);
  Settle();
  // Both position checks read the strip's upper edge, with y growing upwards: 1900 at the top with
  // an offset of 20, 150 at the bottom with none.
  EXPECT_NEAR(Screen::FromWorld(Find("HostBanner/Strip")->worldBounds().max).y, 1900, 0.5);
  TovaloAd::Get().ShowBannerAD(kBanner, BannerPosition::BOTTOM, 0);
  // Moving the banner reports a second "show" but no "close" in between.
  EXPECT_THAT(Heard(), ElementsAre("show", "loaded", "show", "loaded"));
  EXPECT_NEAR(Screen::FromWorld(Find("HostBanner/Strip")->worldBounds().max).y, 150, 0.5);
  // Unlike a full-screen card, a banner leaves input to the game.
  EXPECT_FALSE(InputCapture::Current());

  TovaloAd::Get().HideBanner(kBanner);
  TovaloAd::Get().HideBanner(kBanner);
  EXPECT_THAT(Heard(), ElementsAre("close"));
  EXPECT_FALSE(Find("HostBanner"));
}

TEST_F(HostAds, TheSupplyCanRunOutFailAndComeBack) {
  Start();
  SetAdSupply(AdSupply::None);
  EXPECT_FALSE(IsReady(kVideo));
  TovaloAd::Get().Load(kVideo);
  TovaloAd::Get().Show(kVideo);
  // 1200 answers the load and 1100 the show.
  EXPECT_THAT(Heard(), ElementsAre("1200", "1100"));

  SetAdSupply(AdSupply::Fail);
  // With this supply a placement counts as ready and fails only when shown. The three "loaded"
  // below come from the change of supply, as nothing here calls Load.
  EXPECT_TRUE(IsReady(kVideo));
  TovaloAd::Get().Show(kVideo);
  EXPECT_THAT(Heard(), ElementsAre("loaded", "loaded", "loaded", "2110"));
  EXPECT_FALSE(Find("HostAd"));

  SetAdSupply(AdSupply::Fill);
  // Banners are refused by the plain Show, with 1101; they need ShowBannerAD.
  TovaloAd::Get().Show(kBanner);
  TovaloAd::Get().Show(kVideo);
  EXPECT_THAT(Heard(), ElementsAre("1101", "show"));
}

TEST_F(HostAds, TheConfigurationSwitchesPlacementsOff) {
  InitWith(R"({"name": "quiet", "placements": [{"id": "banner01", "type": "banner", "enabled": false},
                                               {"id": "reward01", "type": "rewarded"}]})");
  Settle();
  for (const char* id : {kBanner, kInterstitial, kVideo}) TovaloAd::Get().Load(id);
  // The interstitial is missing from the configuration and gets the same 1201 as the banner that
  // is switched off.
  EXPECT_THAT(Heard(), ElementsAre("ready", "1201", "1201", "loaded"));
  EXPECT_FALSE(IsReady(kBanner));
  EXPECT_EQ(TovaloAd::Get().GetConfigName(), "quiet");

  // With JSON that breaks off, initialising reports 1001 in place of "ready".
  InitWith(R"({"placements": [)");
  EXPECT_THAT(Heard(), ElementsAre("1001"));
}

TEST_F(HostAds, EveryShowIsClosedWhileTheThreadsRunFree) {
  constexpr int kRounds = 50;
  Start();
  // From here on the bridge's threads no longer keep step with the frames, so the test counts
  // callbacks and does not compare their order.
  Bridge::HoldThreads(false);
  for (int round = 0; round < kRounds; ++round) {
    TovaloAd::Get().ShowBannerAD(kBanner, BannerPosition::BOTTOM, 0);
    // Setting the listener again between show and hide must not lose the "close" of that round.
    TovaloAd::Get().SetADListener(kBanner, listener);
    TovaloAd::Get().HideBanner(kBanner);
    EXPECT_TRUE(IsReady(kBanner));
    // Frames run in only five of the fifty rounds, so that calls pile up between them.
    if (round % 10 == 0) Frames();
  }
  const std::vector<std::string> heard = Heard();
  EXPECT_EQ(std::ranges::count(heard, "show"), kRounds);
  EXPECT_EQ(std::ranges::count(heard, "close"), kRounds);
  EXPECT_FALSE(Find("HostBanner"));
}

}  // namespace
}  // namespace host
