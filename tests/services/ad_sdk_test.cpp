/*
 * Plays ad SDK sessions on a simulated phone: initialisation, configuration changes, ad callbacks
 * and the hand-over between threads. A recorded call carries the prefix "ui:" or "background:" for
 * the thread it was sent to, and none when made directly. Callbacks are fired on proxies found in
 * the arguments of recorded calls, so the SDK must be initialised first, and the listener notes
 * what arrives.
 */
#include <thread>

#include "services/ads/sdk/ad_looper.h"
#include "services/ads/sdk/tovalo_ad.h"
#include "services/services_test.h"

namespace ADSDKv3 {
namespace {

using namespace Common;
using namespace engine::Bridge;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Notes what reaches the game, and checks that it does so on the main thread.
struct Listener : IADListener, IInitListener, IEventListener {
  void OnError(const std::string& platform, const AdError& error) override { Note(platform + ' ' + error.ToString()); }
  void OnRewardedVideoCompleted(const std::string&) override { Note("completed"); }
  void OnSuccess() override { Note("ready"); }
  void OnError(const AdError& error) override { Note(error.ToString()); }
  void SendEvent(const std::string& name, const EventValues& values) override {
    Note(name + (values ? MakeMap(*values).ToJson() : ""));
  }
  void Note(std::string text) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    heard.push_back(std::move(text));
  }

  // Taken where the listener is made, which is the thread that runs the test.
  std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> heard;
};

Value SdkError(int code) {
  return std::make_shared<Object>("AdError", Methods{{"getCode", [=](const Args&) { return code; }},
                                                     {"getMsg", [](const Args&) { return "from sdk"; }}});
}

class AdSdk : public testing_support::ServicesTest {
 protected:
  void Init(const LoadStrategy& strategy = LoadStrategy::Local) {
    // These two answers come back as configName and config_version in the event sent after a
    // completed video.
    phone->Answer("getConfigName", "default");
    phone->Answer("getConfigVersion", "7");
    TovaloAd::Get().Init(TovaloAdSettings("com.game", "1.0")
                             .SetAbTestGroup("12")
                             .SetProductionId("abc")
                             .SetLoadStrategy(strategy)
                             .SetRelease(true)
                             .SetInitListener(listener)
                             .SetEventListener(listener));
    Frames();
  }

  // Needs an earlier Init, which registers the change listener. The first Take empties the record,
  // so the result holds only calls that this change caused.
  std::vector<std::string> ChangeConfig(bool isLocal) {
    phone->Take();
    CallBack(phone->Last("addConfigChangeListener")[0], "change", isLocal, "{}");
    return phone->Take();
  }

  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(AdSdk, InitBuildsTheConfigurationOnTheUiThread) {
  Init(LoadStrategy::OnLine);
  EXPECT_THAT(phone->Take("AdApi"),
              ElementsAre("ui:AdApi$Builder.isDebug(false)", R"(ui:AdApi$Builder.setGroupId("12"))",
                          R"(ui:AdApi$Builder.setPackageName("com.game"))", "ui:AdApi$Builder.isUseV3(false)",
                          R"(ui:AdApi$Builder.setProductionid("abc"))", "ui:AdApi$Builder.build()"));
  EXPECT_EQ(phone->Last("setLoadStrategy")[0].AsInt(), 4);
  EXPECT_EQ(phone->Last("setLocalConfigPath")[0].AsString(), "adDefaultConfig.json");
  // Last throws when no such call was recorded, so these two lines check that the request was made
  // and that the local configuration was not forced.
  EXPECT_NO_THROW(phone->Last("request"));
  EXPECT_ANY_THROW(phone->Last("forceLocalAdConfig"));
}

TEST_F(AdSdk, TheStrategyDecidesWhatARemoteConfigurationDoes) {
  Init(LoadStrategy::Local);
  // Under Local a remote change does nothing, while a local one initialises the SDK in the
  // background. Under LocalThenOnline a remote change first resets the SDK and then initialises it
  // on the UI thread.
  EXPECT_THAT(ChangeConfig(false), IsEmpty());
  EXPECT_THAT(
      ChangeConfig(true),
      ElementsAre(R"(background:TovaloAd.init("Activity","{}",true,false,"com.tovalo.adsdk.common.IInitListener",)"
                  R"("com.tovalo.adsdk.common.IEventListener",true,"load_first"))"));
  Restart();
  Init(LoadStrategy::LocalThenOnline);
  EXPECT_THAT(ChangeConfig(false), ElementsAre("ui:TovaloAd.reset()", StartsWith("ui:TovaloAd.init(")));
}

TEST_F(AdSdk, InitResultsAndEventsReachTheMainThread) {
  Init();
  ChangeConfig(true);
  // ChangeConfig has already taken the record, but Last still finds the call. Its arguments 4 and
  // 5 are the init and the event listener.
  const Args init = phone->Last("init");
  CallBack(init[4], "onSuccess");
  EXPECT_THAT(phone->Take(), testing::Contains(R"(background:TovaloAd.setMainActivity("Activity"))"));
  CallBack(init[4], "onError", SdkError(1001));
  // The keys must keep this order and not be sorted. The empty map of the next event arrives as no
  // values, so only its name is noted.
  CallBack(init[5], "sendEvent", "filled", MakeMap({{"z", "1"}, {"a", "2"}}));
  CallBack(init[5], "sendEvent", "bare", MakeMap());
  EXPECT_THAT(listener->heard,
              ElementsAre("ready", "errorCode=1001:msg=adsdk init fail", R"(filled{"z":"1","a":"2"})", "bare"));
}

TEST_F(AdSdk, AdCallbacksReachTheListenerUntilItIsSilenced) {
  Init();
  TovaloAd::Get().SetADListener("reward01", listener);
  const Value proxy = phone->Last("setADListener")[1];
  CallBack(proxy, "onError", "net", SdkError(1301));
  CallBack(proxy, "onADGroupLoaded", "net");
  CallBack(proxy, "onRewardedVideoCompleted", "net");
  // Once silenced, the placement passes on neither the completion nor the u_adapter_rc_called
  // event that followed the first one.
  TovaloAd::Get().SetADListener("reward01", nullptr);
  CallBack(phone->Last("setADListener")[1], "onRewardedVideoCompleted", "net");
  EXPECT_THAT(listener->heard,
              ElementsAre("net errorCode=1301:msg=from sdk", "completed",
                          R"(u_adapter_rc_called{"platform":"net","placementId":"reward01","config_version":"7",)"
                          R"("configName":"default"})"));
}

TEST_F(AdSdk, EachOperationRunsOnItsThread) {
  Init();
  phone->Take();
  phone->Answer("isValid", true);
  bool valid = false;
  TovaloAd& ads = TovaloAd::Get();
  ads.Show("inter01", "position");
  ads.ShowBannerAD("banner01", BannerPosition::TOP, 8);
  ads.IsValid("reward01", true, "gift", [&](bool answer) { valid = answer; });
  ads.SetBannerSize("banner01", static_cast<BannerSize>(1));
  // The size was set last yet is the only call recorded so far, because it runs at once. The other
  // three wait for the UI thread in the next frame.
  EXPECT_THAT(phone->Take(), ElementsAre(R"(TovaloAd.setBannerSize("banner01","HEIGHT_LARGE"))"));
  Frames();
  EXPECT_THAT(phone->Take(),
              ElementsAre(R"(ui:TovaloAd.show("inter01"))", R"(ui:AdBridge.showBanner("banner01","Activity",1,8))",
                          R"(ui:TovaloAd.isValid("reward01",true,"gift"))"));
  EXPECT_TRUE(valid);
}

TEST_F(AdSdk, AFailingActionLeavesTheRestForTheNextFrame) {
  std::string ran;
  // Queued before ThreadHelper::Init, this action is dropped, so its text must not turn up in the
  // result.
  ThreadHelper::ExecuteOnMainThread([&] { ran += "too early"; });
  ThreadHelper::Init();
  ThreadHelper::ExecuteOnMainThread([] { throw std::runtime_error("broken"); });
  // The throwing action ends the first frame's work. In the second frame this one queues 'b'
  // behind the waiting 'a', and both still run in that frame, hence "ab".
  ThreadHelper::ExecuteOnMainThread([&] { ThreadHelper::ExecuteOnMainThread([&] { ran += 'b'; }); });
  ThreadHelper::ExecuteOnMainThread([&] { ran += 'a'; });
  Frames();
  EXPECT_EQ(ran, "");
  EXPECT_EQ(TakeErrors().size(), 1);
  Frames();
  EXPECT_EQ(ran, "ab");
}

TEST_F(AdSdk, NoCallbackIsLostWhileThreadsRunFreely) {
  constexpr int kEach = 300;
  Init();
  HoldThreads(false);
  TovaloAd::Get().SetADListener("inter01", listener);
  const auto fail = [proxy = phone->Last("setADListener")[1]] {
    for (int count = 0; count < kEach; ++count) proxy.Call("onError", "net", SdkError(1200));
  };
  {
    // Both threads are joined at the end of this block, so all 600 calls are made before the last
    // Frames delivers what is still queued.
    const std::jthread first(fail), second(fail);
    for (int frame = 0; frame < 100; ++frame, Frames()) TovaloAd::Get().Load("inter01");
  }
  Frames();
  EXPECT_EQ(listener->heard.size(), 2 * kEach);
}

}  // namespace
}  // namespace ADSDKv3
