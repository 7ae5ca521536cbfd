/*
 * Checks the desktop host's versions of the phone's services by what they leave behind: lines in
 * journal files, saved states, and values the game can read back. Each journal is compared through
 * the JSON text of its arguments. Restart launches again on the same data folder, which shows what
 * lasts from one launch to the next. Where the outcome depends on the environment, ScopedVariable
 * changes it for one scope.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/net/http.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "framework/platform/android_native.h"
#include "framework/platform/ez_andrid_native.h"
#include "framework/platform/ez_device.h"
#include "framework/time/ez_time.h"
#include "host/host_test.h"
#include "host/journal.h"
#include "host/phone/desktop.h"
#include "host/saved_state.h"
#include "services/analytics/analytics_util.h"
#include "services/analytics/apps_flyer_util.h"
#include "services/crash/firebase_crashlytics_util.h"

namespace Lexivo {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
namespace AndroidNative = BaseFramework::AndroidNative;
namespace AppsFlyerUtil = BaseFramework::ThirdPlugin::Appsflyer::AppsFlyerUtil;

// Puts the earlier value back at the end of the scope, or removes the variable if there was none.
// The name is kept as a bare pointer and has to outlive the object, as a literal does.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* earlier = std::getenv(name)) earlier_ = earlier;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() { earlier_ ? setenv(name_, earlier_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> earlier_;
};

class HostPhone : public testing_support::HostTest {
 protected:
  // The arguments of each line, as JSON text.
  static std::vector<std::string> Journal(const std::string& name) {
    std::vector<std::string> all;
    std::istringstream lines(Files::Read(DataFolder::Path("logs/" + name + ".jsonl")).value_or(""));
    // A line that is not whole JSON makes the parser throw, so reading a journal also checks that
    // no entry was torn. A missing file gives an empty list.
    for (std::string line; std::getline(lines, line);) all.push_back(json::parse(line)["args"].dump());
    return all;
  }
};

TEST_F(HostPhone, EachServiceWritesItsOwnJournal) {
  // The line break has to stay escaped, since the journal holds one entry a line.
  AnalyticsUtil::LogEvent("shop", "open", "line\nbreak");
  AnalyticsUtil::AFLogEvent("buy", Bridge::TextMap{{"price", "1"}});
  // An absent argument is left out of the entry, not written as null.
  AnalyticsUtil::FBLogEvent("keen", 1.5f, std::nullopt);
  // The method name "Fill" is expected to be picked out of this line of stack trace.
  GameSDK::Firebase::FirebaseCrashlyticsUtil::RecordException({"Oops", "broken", "Grid.Fill () (at src/grid.cpp:7)"});
  AndroidNative::Notification::Set(std::int64_t{5}, 1, "Title", "Text");

  EXPECT_THAT(Journal("analytics"), ElementsAre(R"(["shop","open","line\nbreak"])"));
  EXPECT_THAT(Journal("attribution"), ElementsAre(R"(["buy",{"price":"1"}])"));
  EXPECT_THAT(Journal("app_events"), ElementsAre(R"(["keen",1.5])"));
  EXPECT_THAT(Journal("crashes"), ElementsAre(testing::AllOf(HasSubstr("broken"), HasSubstr(R"("method":"Fill")"))));
  EXPECT_THAT(Journal("notifications"), ElementsAre(R"([5,1,"Title","Text"])"));
}

TEST_F(HostPhone, AJournalStaysBoundedAndWholeUnderWritersOnSeveralThreads) {
  const auto flood = [] {
    // Two threads write 400 such lines each, over 800,000 bytes together, which has to push older
    // lines into "flood.old".
    for (int line = 0; line < 400; ++line) host::WriteJournal("flood", "log", {std::string(1000, 'x')});
  };
  std::thread other(flood);
  flood();
  other.join();
  // A single line of twice the limit cannot be kept whole in any file; the size check below covers
  // it.
  host::WriteJournal("flood", "log", {std::string(2 * host::kJournalBytes, 'x')});
  // The byte 0xff is not valid UTF-8, which the JSON library refuses to write by default. The
  // entry must still arrive.
  host::WriteJournal("flood", "log", {"last \xff"});

  EXPECT_THAT(Journal("flood").back(), HasSubstr("last"));
  EXPECT_GT(Journal("flood.old").size(), 200u);
  for (const auto& file : std::filesystem::directory_iterator(DataFolder::Path("logs"))) {
    EXPECT_LE(file.file_size(), host::kJournalBytes) << file;
  }
}

TEST_F(HostPhone, ConversionDataComesFromAnotherThreadAndTheKeyIsKeptNowhere) {
  constexpr char kKey[] = "SecretAttributionKey22";
  std::vector<bool> firstLaunch;
  std::vector<std::string> ids;
  for (int launch = 0; launch < 2; ++launch) {
    // Subscribed before Init so that the answer cannot be missed. Exactly two results are expected
    // in the end, so the first launch's subscription must not live on into the second.
    AppsFlyerUtil::onDidReceiveConversionData().Subscribe([&](const std::string& data) {
      EXPECT_TRUE(Bridge::IsOn(Bridge::Thread::kBackground));
      firstLaunch.push_back(json::parse(data)["is_first_launch"]);
    });
    AppsFlyerUtil::Init(kKey, "", false, true, false);
    Settle();
    ids.push_back(AppsFlyerUtil::GetUID());
    Restart();
  }
  EXPECT_THAT(firstLaunch, ElementsAre(true, false));
  // The id made on the first launch has to come back on the second.
  EXPECT_THAT(ids, ElementsAre(testing::Ne(""), ids[0]));
  for (const auto& file : std::filesystem::recursive_directory_iterator(dataDir.path())) {
    EXPECT_THAT(Files::Read(file.path()).value_or(""), testing::Not(HasSubstr(kKey))) << file;
  }
}

TEST_F(HostPhone, TheLocaleComesFromTheEnvironment) {
  // The encoding after the dot and the modifier after the @ are cut off. "fr" names no country and
  // takes the caller's "US"; "C" names no language either and becomes "en US".
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "pt BR"}, {"de_DE@euro", "de DE"}, {"fr", "fr US"}, {"C.UTF-8", "en US"}};
  for (const auto& [name, expected] : cases) {
    app.reset();
    // LC_ALL overrides LANG and the other locale variables, so the machine's own locale does not
    // matter.
    const ScopedVariable locale("LC_ALL", name);
    Restart();
    EXPECT_EQ(BaseFramework::LocalUtil::GetLanguage("en") + " " + BaseFramework::LocalUtil::GetCountry("US"), expected);
  }
}

TEST_F(HostPhone, PackedFilesComeOnlyFromThePackage) {
  EXPECT_TRUE(AndroidNative::AssetBundleUtil::ReadAllBytes("settings.json"));
  // A path that climbs out of the package or starts at the root gives nothing, even where such a
  // file exists.
  for (const char* name : {"missing", "../package/settings.json", "/etc/passwd"}) {
    EXPECT_FALSE(AndroidNative::AssetBundleUtil::ReadAllBytes(name)) << name;
  }
}

TEST_F(HostPhone, TheReminderIsKeptOverARestart) {
  EXPECT_EQ(EzAndridNative::GetNotificationCloseCount(), 0);
  // Saved first to show that setting the text and the alarm adds to this state and does not
  // replace it.
  ASSERT_TRUE(host::SaveState("reminder", {{"closeCount", 2}}));
  EzAndridNative::SetNotificationText("Come back");
  // The interval is a day in milliseconds: 24 * 60 * 60 * 1000.
  EzAndridNative::SetNotificationAlarm(19, 30, 86'400'000);
  Restart();
  EXPECT_EQ(host::LoadState("reminder")["alarm"].dump(), R"({"hour":19,"intervalMillis":86400000,"minute":30})");
  EzAndridNative::CancelAlarm();
  // Cancelling sets the alarm to null and keeps the text and the count. The keys come out in
  // alphabetical order, whatever order they were written in.
  EXPECT_EQ(host::LoadState("reminder").dump(), R"({"alarm":null,"closeCount":2,"text":"Come back"})");
  EXPECT_EQ(EzAndridNative::GetNotificationCloseCount(), 2);
}

TEST_F(HostPhone, QuitEndsTheGame) {
  EzQuit::Quit();
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(HostPhone, SharesAndLinksGoToTheDesktopButNothingElseDoes) {
  const std::string picture = DataFolder::Path("screenshot.jpg");
  // The picture does not exist yet, so this call must leave no entry.
  EzAndridNative::ShareImage(picture, "", "", "");
  ASSERT_TRUE(Files::Write(picture, "picture"));
  EzAndridNative::ShareImage(picture, "", "", "");
  // Text and link are joined and percent-encoded, so the & becomes %26 and does not end the mail's
  // body.
  EzAndridNative::ShareText("a&b ", "link", "Hi", "");
  // Only the last of these is passed on; the empty one, the one like an option and the one with
  // another scheme are dropped.
  for (const char* url : {"", "--manual", "javascript:alert(1)", "https://example.org/"}) Application::OpenUrl(url);
  EXPECT_THAT(Journal("opened"), ElementsAre("[\"" + picture + "\"]", R"(["mailto:?subject=Hi&body=a%26b%20link"])",
                                             R"(["https://example.org/"])"));
}

TEST_F(HostPhone, TheDesktopsHandlerGetsALinkAsOneUntouchedArgument) {
  const std::string link = "https://example.org/?a=$(id); b `c` 'd'";
  const std::string handler = DataFolder::Path("xdg-open");
  const std::string pipe = handler + ".out";
  // The data folder becomes the whole search path, so the handler is missing until the test writes
  // one.
  const ScopedVariable path("PATH", DataFolder::Root());
  EXPECT_FALSE(host::StartDesktopHandler(link));

  // Reports the number of arguments and the first one. A link that a shell had split or expanded
  // would change one or the other.
  ASSERT_TRUE(Files::Write(handler, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.out\"\n"));
  // Reading from a named pipe waits for the handler to write, so no polling is needed. The results
  // are joined with | so that either failure shows.
  ASSERT_EQ(chmod(handler.c_str(), S_IRWXU) | mkfifo(pipe.c_str(), S_IRWXU), 0);
  ASSERT_TRUE(host::StartDesktopHandler(link));
  std::string received;
  std::getline(std::ifstream(pipe), received);
  EXPECT_EQ(received, "1|" + link);
}

TEST_F(HostPhone, AsShippedTheDeviceClockGivesTheNetworkTime) {
  ASSERT_EQ(EzTime::WEB_TIME_URL(), Http::kDeviceClockUrl);
  // Stays empty if the callback is not called, which fails the comparison below.
  std::optional<DateTime> fetched;
  Scenes::Root().Child("Caller").Add<Component>().Start(EzTime::FetchNetTime([&](DateTime now) { fetched = now; }));
  Settle();
  EXPECT_EQ(fetched, options.simulatedNow);
}

}  // namespace
}  // namespace Lexivo
