/*
 * Takes the A/B test manager through whole launches against loopback HTTP servers and checks what
 * it requests, caches and returns. A server has to be running before its address goes into the
 * settings, and that has to happen before the start. The start's callback leaves its result in the
 * fixture, and frames must run until it comes. Fetched values apply only after a restart, so some
 * cases compare two launches.
 */
#include <filesystem>
#include <latch>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/package.h"
#include "engine/storage/settings.h"
#include "services/abtest/ab_test_manager.h"
#include "services/abtest/config_helper.h"
#include "services/services_test.h"
#include "support/loopback_server.h"

namespace ABTest {
namespace {

using namespace engine;
using testing_support::LoopbackServer;

// Doubled braces are fmt escapes, so the version is the one value filled in. The hint is a string
// with a fraction: "-12.9" must read as the integer -12, cut towards zero and not rounded to -13.
std::string Document(int version) {
  return fmt::format(R"({{"configVersion":{},"data":{{"gift":{{"on":true}},"hint":"-12.9","on":true}}}})", version);
}

httplib::Server::Handler Answering(std::string body, int status = 200) {
  return [=](const httplib::Request&, httplib::Response& answer) {
    answer.status = status;
    answer.body = body;
  };
}

class RemoteConfig : public testing_support::ServicesTest {
 protected:
  // The setting name picks the host to replace: a release start asks "configuration", a debug
  // start "configurationTest".
  void UseHost(const LoopbackServer& server, const char* setting = "configuration") {
    Settings::Override(fmt::format(R"({{"hosts": {{"{}": "{}"}}}})", setting, server.url()));
  }

  void Start(ABTestSetting setting = {}) {
    // Cleared before Init, so that an answer given while Init is still running is not wiped out.
    finished = false;
    ABTestManager::Init(setting, {}, [this](const auto& text) {
      finished = true;
      fetched = text;
    });
  }

  void AwaitAnswer() {
    while (!finished) Frames();
  }

  bool finished = false;
  std::optional<std::string> fetched;
};

TEST_F(RemoteConfig, AFetchedDocumentAppliesFromTheNextLaunchUntilTheAppIsUpdated) {
  const LoopbackServer server(Answering(R"({"status": {}, "data": )" + Document(5) + "}"));
  UseHost(server);
  Start();
  AwaitAnswer();
  const int group = ABTestManager::GetPlayerID();
  EXPECT_EQ(fetched, Document(5));
  EXPECT_EQ(ABTestManager::GetConfigVersion(), 1);
  EXPECT_EQ(ABTestManager::GetInt("hint", 7), 7);

  // With another seed a newly drawn player ID should differ, so an equal one shows that it was
  // stored.
  options.seed = 2;
  Restart();
  Start();
  EXPECT_EQ(ABTestManager::GetPlayerID(), group);
  EXPECT_EQ(ABTestManager::GetConfigVersion(), 5);
  EXPECT_EQ(ABTestManager::GetInt("hint", 7), -12);
  EXPECT_TRUE(ABTestManager::GetBool("on", false));
  EXPECT_TRUE(ABTestManager::GetJObject("gift"));
  EXPECT_FALSE(ABTestManager::GetJObject(std::vector<std::string>{"gift", "on"}));

  options.version = "2.0.0";
  Restart();
  Start();
  EXPECT_EQ(ABTestManager::GetConfigVersion(), 1);
}

TEST_F(RemoteConfig, TheRequestCarriesEncodedValuesAndTheVersionOfItsBuild) {
  // A promise takes a single value, so a second request to the same server would throw in its
  // handler. Reading the future also waits for the server's thread.
  std::promise<httplib::Request> release, debug;
  const LoopbackServer releaseServer([&](const auto& request, auto&) { release.set_value(request); });
  const LoopbackServer debugServer([&](const auto& request, auto&) { debug.set_value(request); });
  UseHost(releaseServer);
  UseHost(debugServer, "configurationTest");
  Start({.testGroupId = 42, .givenAppPackageName = "app", .country = "U&S=1"});
  AwaitAnswer();
  const httplib::Request request = release.get_future().get();
  EXPECT_EQ(request.target,
            "/corvane/v3/abtest/getConfig?abTestGroupId=42&configVersion=1&version=1.0.0&app=app&country=U%26S%3D1");
  EXPECT_EQ(request.get_header_value("platform"), "Android");
  EXPECT_FALSE(request.has_header("language"));

  Start({.isDebug = true});
  AwaitAnswer();
  EXPECT_EQ(debug.get_future().get().get_param_value("configVersion"), "0");
}

TEST_F(RemoteConfig, ABadAnswerLeavesTheCacheAlone) {
  const std::string data = R"("data": )" + Document(9) + "}";
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  // In turn: an error status with a good body, a non-zero code, no status at all, a list for the
  // data, nesting that would exhaust the stack of a parser recursing per level, and text that is
  // not JSON. An empty status object, by contrast, is accepted in the first test.
  const httplib::Server::Handler answers[] = {
      Answering(R"({"status": {"code": 0}, )" + data, 500),
      Answering(R"({"status": {"code": 1}, )" + data),
      Answering("{" + data),
      Answering(R"({"status": {"code": 0}, "data": {"configVersion": 9, "data": []}})"),
      Answering(R"({"status": {}, "data": {"data": {"deep": )" + deep + "}}}"),
      Answering("<html>\xff"),
  };
  for (const auto& answer : answers) {
    const LoopbackServer server(answer);
    UseHost(server);
    Start();
    AwaitAnswer();
    EXPECT_EQ(fetched, std::nullopt);
    EXPECT_EQ(ConfigHelper::LoadLocalCache(), ConfigHelper::LoadLocalResText());
  }
}

TEST_F(RemoteConfig, FramesGoOnWhileTheServerIsSlow) {
  // Declared before the server, so that it outlives the handler waiting on it.
  std::latch release(1);
  const LoopbackServer server([&](const auto&, auto&) { release.wait(); });
  UseHost(server);
  Start();
  Wait(1);
  EXPECT_FALSE(finished);
  release.count_down();
  AwaitAnswer();
  EXPECT_FALSE(Scenes::Find<RemoteConfigHelper>());
}

TEST_F(RemoteConfig, AShippedDocumentThatTheCacheHoldsAlreadyIsSavedOnlyInWord) {
  Start({.isDebug = true});
  const std::string cache = DataFolder::Path("ABTest/config");
  // Set back an hour, so that a rewrite shows whatever the resolution of file times.
  const auto written = std::filesystem::last_write_time(cache) - std::chrono::hours(1);
  std::filesystem::last_write_time(cache, written);
  phone->Take();
  Start({.isDebug = true});
  EXPECT_THAT(phone->Take("Log"), testing::Contains(testing::HasSubstr(R"("save config to cache file")")));
  EXPECT_EQ(std::filesystem::last_write_time(cache), written);
}

TEST_F(RemoteConfig, WithoutAShippedDocumentOrAHostNothingIsSaved) {
  const testing_support::TempDir emptyPackage;
  Package::Open(emptyPackage.path());
  Start();
  Frames(2);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(Files::Exists(DataFolder::Path("ABTest/config")));
}

}  // namespace
}  // namespace ABTest
