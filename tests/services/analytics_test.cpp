/*
 * Checks the calls that reach the analytics services for game events, app events and install
 * attribution data. For attribution a fresh launch subscribes the log to the conversion event,
 * starts AppsFlyer and plays the delivery through its listener, and the resulting calls are
 * compared in order. Data that cannot be used must lead to no call.
 */
#include "services/abtest/ab_test_manager.h"
#include "services/analytics/af_inited_log.h"
#include "services/analytics/analytics_util.h"
#include "services/analytics/apps_flyer_util.h"
#include "services/analytics/firebase_analytics_util.h"
#include "services/services_test.h"

namespace Lexivo {
namespace {

namespace AppsFlyerUtil = BaseFramework::ThirdPlugin::Appsflyer::AppsFlyerUtil;
using testing::ElementsAre;
using testing::IsEmpty;

class Analytics : public testing_support::ServicesTest {
 protected:
  // What the analytics service is told when the attribution service delivers `data`.
  std::vector<std::string> Convert(const std::string& data) {
    Restart();
    phone->Answer("getLanguage", "de");
    ABTest::ABTestManager::SetPlayerID(42);
    GameSDK::Firebase::FirebaseAnalyticsUtil::Init();
    AppsFlyerUtil::onDidReceiveConversionData().Subscribe(&AFInitedLog::OnDidReceiveConversionData);
    AppsFlyerUtil::Init("key", "", false, true, false);
    phone->Take();
    CallBack(phone->Last("init")[2], "onInstallConversionDataLoaded", data);
    auto calls = phone->Take("firebase");
    // Each call is expected to start with this prefix. One made on another thread would be cut at
    // the wrong place and fail the comparison.
    for (std::string& call : calls) call.erase(0, std::string_view("background:AnalyticsUtil.").size());
    return calls;
  }
};

TEST_F(Analytics, AValueChangesTheShapeOfAnEvent) {
  // The value -1 stands for none, and action and label stay separate arguments. With 5 the action
  // joins the name, giving "a-b_c_d", and the label becomes the key of the number.
  AnalyticsUtil::LogEvent("a-b", "c-d", "e-f", -1);
  AnalyticsUtil::LogEvent("a-b", "c-d", "e-f", 5);
  EXPECT_THAT(phone->Take("firebase"),
              ElementsAre(R"(AnalyticsUtil.init("Activity"))", R"(AnalyticsUtil.logEvent("a-b","c_d","e_f"))",
                          R"(AnalyticsUtil.logEvent("a-b_c_d","e_f",5))"));
  // The recorded text cannot show the width of the number, hence the look at its type.
  EXPECT_TRUE(phone->Last("logEvent")[2].Is<int64_t>());
}

TEST_F(Analytics, AnAppEventPassesOnlyWhatItHas) {
  using AnalyticsUtil::Parameters;
  AnalyticsUtil::FBLogEvent("e", std::nullopt, std::nullopt);
  AnalyticsUtil::FBLogEvent("e", 1.5f, std::nullopt);
  // Empty parameters are still passed, as {}, unlike absent ones.
  AnalyticsUtil::FBLogEvent("e", std::nullopt, Parameters());
  AnalyticsUtil::FBLogEvent("e", 1.5f, Parameters{{"level", 3}, {"from", "shop"}});
  EXPECT_THAT(phone->Take("facebook"),
              ElementsAre(R"(Util.logEvent("Activity","e"))", R"(Util.logEvent("Activity","e",1.5))",
                          R"(Util.logEvent("Activity","e",{}))",
                          R"(Util.logEvent("Activity","e",1.5,{"level":"3","from":"shop"}))"));
}

TEST_F(Analytics, ConversionDataGivesSourcesOnTheFirstLaunchAndPropertiesAlways) {
  constexpr char kGroup[] = R"(setUserProperty("abTestGroupId","42"))";
  constexpr char kLanguage[] = R"(setUserProperty("abTestLanguage","de"))";
  constexpr char kOrganic[] = R"(setUserProperty("af_status","Organic"))";
  // Without a media source the event says "no_set". The campaign property gets the prefix "c_",
  // and the number 77 becomes "a_77". An organic first launch sends no campaign, and data without
  // the first-launch flag sends no sources.
  EXPECT_THAT(Convert(R"({"is_first_launch": true, "af_status": "Paid", "campaign": "spring", "ad_id": 77})"),
              ElementsAre(R"(logEvent("sources","media_source","no_set"))", R"(logEvent("sources","campaign",""))",
                          kGroup, kLanguage, R"(setUserProperty("af_status","Paid"))",
                          R"(setUserProperty("campaign","c_spring"))", R"(setUserProperty("ad_id","a_77"))"));
  EXPECT_THAT(Convert(R"({"is_first_launch": true, "af_status": "Organic"})"),
              ElementsAre(R"(logEvent("sources","media_source","organic"))", kGroup, kLanguage, kOrganic));
  EXPECT_THAT(Convert(R"({"af_status": "Organic"})"), ElementsAre(kGroup, kLanguage, kOrganic));
}

TEST_F(Analytics, MalformedConversionDataSetsNothing) {
  // The last case is a proper object, but one value of the wrong type rejects all of it, so not
  // even group and language are set.
  for (const char* data : {"", "{", "[1]", R"({"is_first_launch": "yes"})"})
    EXPECT_THAT(Convert(data), IsEmpty()) << data;
}

}  // namespace
}  // namespace Lexivo
