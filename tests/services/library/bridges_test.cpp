#include "engine/scene/scenes.h"
#include "host/host.h"
#include "services/ads/sdk/ad_looper.h"
#include "services/library/ios/ios_event_callback.h"
#include "services/library/sign_in/firebase_sign_in_util.h"
#include "support/engine_test.h"

namespace ADSDKv3 {
namespace {

using namespace Common;
using testing::ElementsAre;

struct Ears : IADListener, IInitListener, IEventListener {
  void OnError(const std::string& platform, const AdError& error) override {
    heard.push_back(platform), OnError(error);
  }
  void OnError(const AdError& error) override { heard.push_back(fmt::format("{} {}", error.Code, error.Msg)); }
  void OnRewardedVideoCompleted(const std::string& platform) override { heard.push_back("reward " + platform); }
  void OnSuccess() override { heard.push_back("ready"); }
  void SendEvent(const std::string& name, const EventValues& values) override {
    heard.push_back(name + " " + values->front().second);
  }

  std::vector<std::string> heard;
};

class IosMessages : public testing_support::EngineTest {
 protected:
  IosMessages() {
    ThreadHelper::Init();
    AdEventHelper::SetEventListener(ears);
  }
  static IOSEventCallback& Named(const std::string& name) {
    return *engine::Scenes::KeptRoot().Find(name)->Get<IOSEventCallback>();
  }

  std::shared_ptr<Ears> ears = std::make_shared<Ears>();
};

TEST_F(IosMessages, InitErrorsAreSplitAtTheFirstColon) {
  const IOSEventCallback& receiver = Named(IOSEventCallback::GetInitListenerNotifyName(ears));
  for (const char* text : {"3:no fill: later", "", "7", "x:y"}) receiver.OnInitError(text);
  Frames();
  EXPECT_THAT(ears->heard, ElementsAre("3 no fill: later", "0 null", "7 null", "0 y"));
}

TEST_F(IosMessages, MalformedOnesAreDropped) {
  const IOSEventCallback& receiver = Named(IOSEventCallback::GetAdListenerNotifyName("video", ears));
  for (const char* text : {"{", "[]", R"({"code": "x"})", R"({"platform": "net", "code": "4", "msg": "m"})",
                           R"({"eventNameKey": "e", "n": 1})"}) {
    receiver.OnError(text);
    receiver.SendEvent(text);
  }
  receiver.OnRewardedVideoCompleted("net");
  IOSEventCallback::RemoveAdListener("video");
  receiver.OnRewardedVideoCompleted("late");
  Frames();
  EXPECT_THAT(ears->heard, ElementsAre("net", "4 m", "e 1", "reward net", "u_adapter_rc_called net"));
  EXPECT_FALSE(engine::Scenes::KeptRoot().Find("IOSEventCallback_video"));
}

using SignIn = testing_support::EngineTest;

TEST_F(SignIn, TheHostSignsAStandInPlayerInAndOut) {
  using namespace GameSDK::Firebase::FirebaseSignInUtil;
  host::Install();
  std::string name;
  OnSignInFinish().Subscribe([&](const auto& user) { name = user->Name; });
  GoogleSignIn("client");
  EXPECT_FALSE(IsSignIn());
  Frames(2);
  EXPECT_EQ(name, "Desktop Player");
  EXPECT_EQ(GetCurrentUser().value().PhotoURL, "about:blank");
  SignOut();
  EXPECT_FALSE(GetCurrentUser());
}

}  // namespace
}  // namespace ADSDKv3
