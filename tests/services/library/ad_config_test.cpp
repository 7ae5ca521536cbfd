/*
 * Loads the older ad configuration from a loopback server under different strategies and checks
 * which copies are handed over, in what order, and what is reported. Each load is a launch of its
 * own: it points the host at its server, initialises the loader and runs frames until the outcome
 * is logged. Stored files outlast a launch, so the order of the loads within a test matters.
 */
#include "services/library/ad_config/ad_config.h"

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "framework/collections/ez_collections.h"
#include "services/library/ad_config/ab_test_version.h"
#include "services/library/ad_config/ad_version_setting.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace ADSDKv3 {
namespace {

using Common::LoadStrategy;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kVersion7[] = R"({"status": {"code": 0}, "data": {"configVersion": 7, "configName": "a&b"}})";

class OlderAdConfig : public testing_support::EngineTest {
 protected:
  struct Analytics : Common::IEventListener {
    void SendEvent(const std::string& name, const Common::EventValues& values) override {
      // Other events stay out of the log, because the wait in Load counts its entries.
      if (name == "config_update_status") log->push_back(Lexivo::DictionaryExtension::ToCustomString(*values));
    }
    std::vector<std::string>* log;
  };

  // Launches against a server that gives this answer, and returns what the loader reported.
  std::vector<std::string> Load(const LoadStrategy& strategy, std::string answer, int status = 200,
                                std::string country = "US") {
    Relaunch();
    const testing_support::LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
      target = request.target;
      response.status = status;
      response.body = answer;
    });
    engine::Settings::Override(fmt::format(R"({{"hosts": {{"configurationTest": "{}"}}}})", server.url()));
    std::vector<std::string> log;
    const auto analytics = std::make_shared<Analytics>();
    analytics->log = &log;
    const auto listener = [&](AdConfig::ConfigType type, const std::string&) {
      // Indexed by the enum's value, so this order has to match ConfigType.
      log.push_back(std::array{"default", "local", "online"}[static_cast<int>(type)]);
    };
    // The strategy is passed by address and the wait below compares addresses too, so callers must
    // give the LoadStrategy objects themselves and not copies.
    AdConfig::instance()->Init(
        {"app", "1.2", country, "android", "ScreenSetting", "5", "organic", &strategy, true, analytics, listener});
    // Every case here ends with a report of the update, or with the fall-back of a remote-first load.
    const size_t beforeTheAnswer = &strategy == &LoadStrategy::OnLine ? 0 : 1;
    while (log.size() == beforeTheAnswer) Frames();
    return log;
  }

  std::string target;
};

TEST_F(OlderAdConfig, TheStrategyDecidesWhatIsHandedOver) {
  // Nothing is stored on the first launch, so "default" is handed over. Local keeps the answer
  // without handing it over, and the next launch begins with "local".
  EXPECT_THAT(Load(LoadStrategy::Local, kVersion7), ElementsAre("default", "[success:]"));
  EXPECT_THAT(Load(LoadStrategy::LocalThenOnline, kVersion7), ElementsAre("local", "[success:]", "online"));
  EXPECT_THAT(Load(LoadStrategy::OnLine, kVersion7), ElementsAre("[success:]", "online"));
  // Version 7 and the name come from the stored configuration, and the & in "a&b" is sent as %26.
  EXPECT_EQ(target,
            "/corvane/v3/adconfig/getADConfig?app=app&configVersion=7&configName=a%26b&abTestGroupId=5&appVersion=1.2"
            "&country=US&interval=1&media_source=organic&platform_version=-1&platform=android");
}

TEST_F(OlderAdConfig, AnAnswerWithoutNewsLeavesTheStoredConfiguration) {
  Load(LoadStrategy::OnLine, kVersion7);
  const auto& online = LoadStrategy::OnLine;
  // A failed remote-first load reports why and falls back to the stored copy. The HTTP status
  // counts before the body, so a good document sent with 500 is refused.
  EXPECT_THAT(Load(online, "", 408), ElementsAre("[fail:timeout]", "local"));
  EXPECT_THAT(Load(online, kVersion7, 500), ElementsAre("[fail:NetworkError]", "local"));
  EXPECT_THAT(Load(online, kVersion7, 200, "US\r\nX: y"), ElementsAre("[fail:NetworkError]", "local"));
  EXPECT_THAT(Load(online, R"({"status": {"code": 400, "message": "invalid data: no app"}})"),
              ElementsAre("[fail:bundle_not_found]", "local"));
  EXPECT_THAT(Load(online, R"({"status": {"code": 0}, "data": null})"), ElementsAre("[no_update:]", "local"));
  for (const std::string& garbled :
       {std::string("{"), std::string(R"({"status": {"code": 0}, "data": [1]})"), std::string(100'000, '[')}) {
    // An answer that cannot be parsed or has the wrong shape falls back without a report.
    EXPECT_THAT(Load(online, garbled), ElementsAre("local"));
  }
  EXPECT_EQ(AdVersionSetting::GetVersion(), 7);
  EXPECT_THAT(engine::Files::Read(dataDir.path() / "config_1_2").value(), HasSubstr("a&b"));
}

TEST_F(OlderAdConfig, AVariantIsDrawnByWeightAndForgottenWhenOutdated) {
  using namespace AbTestVersion;
  int firsts = 0;
  for (int draw = 0; draw < 2000; ++draw) firsts += SelectABVersionPlacement({"a", "b"}, {1, 3}) == "a";
  // The expected share of "a" is 800 in 2000, or 2 in 5, and not the 500 of a plain 1 to 3 split.
  // The margin of 80 is more than three standard deviations of about 22.
  EXPECT_NEAR(firsts, 800, 80);

  // Weight 0 must not be drawn and the string "2" counts as a number, so the result is certain.
  const auto data = nlohmann::json::parse(R"({"ABTest": {"off": 0, "on": "2"}, "ABVersion": 3})");
  EXPECT_EQ(ParseFromJObject(data), "on");
  EXPECT_TRUE(CheckVersion(data));
  EXPECT_EQ(ABVerionPlacementName(), "on");
  // A version other than the stored 3 clears the drawn name.
  EXPECT_FALSE(CheckVersion({{"ABVersion", 4}}));
  EXPECT_EQ(ABVerionPlacementName(), "");
}

}  // namespace
}  // namespace ADSDKv3
