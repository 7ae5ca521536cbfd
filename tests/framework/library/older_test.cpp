/*
 * Exercises the CSV, version, language, coroutine, logging and HTTP helpers, with files in a
 * temporary folder, a recorder in place of the phone and a local server in place of the remote
 * one. The HTTP handlers run on the server's side while the test goes on, so the logging test
 * passes its results over through promises.
 */
#include <future>

#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "framework/library/older/ez_coroutine.h"
#include "framework/library/older/ez_csv.h"
#include "framework/library/older/ez_language.h"
#include "framework/library/older/ez_version_comparer.h"
#include "framework/library/older/my_log.h"
#include "framework/scene_test.h"
#include "support/bridge_recorder.h"
#include "support/loopback_server.h"

namespace Lexivo {
namespace {

using OlderKit = testing_support::SceneTest;
using testing_support::LoopbackServer;

TEST_F(OlderKit, QuotedCellsKeepTheirCommasAndCommentsGiveNoRow) {
  const EzCSV::Table expected = {{"\"a,b\"", "c\nd", ""}, {"\",\"", "\"x\"", "\"open,end"}};
  // Quotes stay in the cell, a backslash followed by n turns into a line break, and a trailing
  // comma yields an empty cell. An unclosed quote runs to the end of the text, commas included.
  EXPECT_EQ(EzCSV::LoadFromText("# note\n\"a,b\",c\\nd,\r\n\n// note\n\",\",\"x\",\"open,end"), expected);
}

TEST_F(OlderKit, ATableIsAppendedInItsEncoding) {
  const std::string file = dataDir.path() / "new/table.csv";
  EzCSV::WriteFile(file, EzCSV::Table{{"é", "b"}, {}}, false, "ISO-8859-1");
  EzCSV::WriteFile(file, "c", true, "ISO-8859-1");
  // The letter takes one byte in this encoding, and the empty row has left no line.
  EXPECT_EQ(Files::Read(file), "\xE9,b\nc\n");
  EXPECT_EQ(EzCSV::ReadFile(file, "ISO-8859-1"), (EzCSV::Table{{"é", "b"}, {"c"}}));
}

TEST_F(OlderKit, VersionsCompareAsNumbers) {
  const std::tuple<const char*, const char*, int> cases[] = {
      {"2.0", "10.0", -1}, {"1.10", "1.9", 1}, {"1.0.a", "1", 0}, {"1", "1.0.1", -1}};
  for (const auto& [a, b, order] : cases) EXPECT_EQ(EzVersionComparer::VerCompare(a, b), order) << a << " " << b;
}

TEST_F(OlderKit, LanguagesHaveTheirOwnCodes) {
  testing_support::BridgeRecorder phone;
  // Hebrew maps to the older code IW, and a language without an entry falls back to EN.
  for (const auto& [device, code] : {std::pair("fr", "FR"), {"he", "IW"}, {"sw", "EN"}}) {
    phone.Answer("getLanguage", device);
    EXPECT_EQ(EzLanguage::LocalLanguage(), code);
  }
}

TEST_F(OlderKit, TheRunnerOutlivesScenes) {
  EzCoroutine::WaitDoAction(Note("later"), 1);
  EzCoroutine::WaitDoAction(Note("now "), 0);
  EzCoroutine::Stop(EzCoroutine::WaitDoAction(Note("never"), 1));
  const Job waits = EzCoroutine::DoYields({std::nullopt, Seconds(2)});
  SwitchScene();
  // At this point the one second actions are due, but the two second wait is not, so it shows that
  // a job goes on running after the scene has changed.
  Wait(1.5);
  EXPECT_EQ(story, "now later");
  EXPECT_TRUE(waits.IsRunning());
}

TEST_F(OlderKit, LogLinesArriveInOrderAndAStalledServerDoesNotHoldUpTheEnd) {
  std::promise<std::string> stalled;
  std::promise<void> ended;
  std::mutex mutex;
  const LoopbackServer server([&](const httplib::Request& request, httplib::Response&) {
    // The handler keeps the lock while it stalls, so no other request can add to the story
    // meanwhile.
    const std::lock_guard lock(mutex);
    story += request.method + " " + request.path + " " + request.get_param_value("str") + ";";
    if (request.get_param_value("str") != "stall") return;
    stalled.set_value(story);
    ended.get_future().wait();
  });
  Settings::Override(fmt::format(R"({{"hosts": {{"developmentLog": "{}"}}}})", server.url()));
  std::jthread([] {
    // The first line checks that characters with a meaning in a form survive the transfer. The
    // empty one is not sent, and the last one is queued behind the stalled request.
    for (const char* line : {"a&str=b\n#", "", "stall", "dropped"}) MyLog::Log(line);
  }).join();
  EXPECT_EQ(stalled.get_future().get(), "POST /index.php/Test/log a&str=b\n#;POST /index.php/Test/log stall;");
  // The server is still holding its answer here. If the end of the application waited for it, the
  // test would hang, because the handler is let go just afterwards.
  Relaunch();
  ended.set_value();
}

TEST_F(OlderKit, OnlyASuccessfulAnswerReachesTheCallback) {
  const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
    response.status = request.path == "/good" ? 200 : 500;
    response.body = " " + request.body + "\n";
  });
  for (const char* path : {"/good", "/bad"}) {
    ClientSyncHttp(
        server.url() + path, "{}", [&](const std::string& answer) { story += answer; }, 30);
  }
  // The answer arrives without its surrounding white space, and before the call returns, so no
  // waiting is needed.
  EXPECT_EQ(story, "{}");
}

}  // namespace
}  // namespace Lexivo
