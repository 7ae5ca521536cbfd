/*
 * Checks how exceptions become crash reports: the message is split into name and text, the stack
 * trace into frames, and the result goes to the crash service. Console errors and uncaught
 * exceptions both end up there. The parsing cases work on plain strings, while the others install
 * the handlers first and then cause a failure.
 */
#include <thread>

#include "services/crash/engine_crashlytics.h"
#include "services/crash/firebase_crashlytics_util.h"
#include "services/services_test.h"

namespace GameSDK::Crashlytics {
namespace {

using namespace engine;
namespace Reports = Firebase::FirebaseCrashlyticsUtil;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using CrashReports = testing_support::ServicesTest;

TEST(CrashParsing, OnlyAWordBeforeTheColonIsAName) {
  using EngineCrashlytics::GetMessageParts;
  // Only the first colon splits, and both parts are trimmed. "Init failed" is two words, so that
  // message stays whole under the name "Exception".
  EXPECT_THAT(GetMessageParts(" out_of_range :  at: 3 "), ElementsAre("out_of_range", "at: 3"));
  EXPECT_THAT(GetMessageParts("Init failed: null"), ElementsAre("Exception", "Init failed: null"));
  EXPECT_THAT(GetMessageParts("plain"), ElementsAre("Exception", "plain"));
}

TEST(CrashParsing, FramesAreReadAndOtherLinesSkipped) {
  const CrashlyticsException failure("Name", "message",
                                     "Lexivo.Grid.Reveal (int) (at src/game/grid.cpp:42)\r\n\nno frame here\r"
                                     "Grid.Check()\n"
                                     "Grid.Hint () [0x1] in /<filename unknown>:7\n"
                                     "Grid.Far () (at a/b.cpp:99999999999999999999)");
  EXPECT_THAT(failure.GetFrameArray(),
              ElementsAre(FieldsAre("Lexivo.Grid", "Reveal", "grid.cpp", 42), FieldsAre("Grid", "Check", "Grid", 0),
                          FieldsAre("Grid", "Hint", "Grid", 0), FieldsAre("Grid", "Far", "b.cpp", 0)));
  using testing::Pair;
  EXPECT_THAT(failure.ParsedStackTrace().front(), ElementsAre(Pair("class", "Lexivo.Grid"), Pair("method", "Reveal"),
                                                              Pair("file", "grid.cpp"), Pair("line", "42")));
}

TEST(CrashParsing, ALineThatMakesThePatternBacktrackIsGivenUp) {
  std::string line;
  // 20,000 repeats of 7 characters make one line of 140,000 that keeps nearly matching a frame. It
  // has to be skipped, like the invalid UTF-8 after it, without losing the last frame.
  for (int repeat = 0; repeat < 20'000; ++repeat) line += "a.b() /";
  const auto frames = StackTraceParser::ParseStackTraceString(line + "\n\xff.\xfe\nGrid.Check()");
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(StackTraceParser::ValueOf(frames[0], "method"), "Check");
}

TEST_F(CrashReports, ARealExceptionIsReportedOnceWithItsFrames) {
  Reports::Init();
  // A second Init must not hook up the reporting twice, or one failure would be sent two times.
  Reports::Init();
  Console::Write(Severity::Warning, "only a warning");
  Guarded(&Reports::TestCrash);
  EXPECT_EQ(TakeErrors().size(), 1);
  EXPECT_EQ(phone->Take("CrashlyticsUtil").size(), 1);
  const Bridge::Value report = phone->Last("recordException")[0];
  EXPECT_EQ(report.Call("getMessage").AsString(), "This is a test crash");
  EXPECT_THAT(report.Call("getStackTrace").ToJson(),
              HasSubstr(R"("method":"TestCrash","file":"firebase_crashlytics_util.cpp")"));
}

TEST_F(CrashReports, AFailureWhileReportingIsNotReportedAgain) {
  const auto fail = [](const Bridge::Args&) { throw std::runtime_error("the service is down"); };
  // Each of the two failures below reaches the service once. Were the error thrown here reported
  // in turn, that report would fail too and start another.
  Bridge::Define("com.veltaplug.util.firebase.CrashlyticsUtil", {.methods = {{"recordException", fail}}});
  Reports::Init();
  Console::Error("first");
  EngineCrashlytics::OnUncaughtExceptionHandler(std::make_exception_ptr(std::logic_error("second")));
  EXPECT_EQ(phone->Take("CrashlyticsUtil").size(), 2);
  TakeErrors();
}

TEST_F(CrashReports, AnUnhandledExceptionOnAnyThreadIsReportedBeforeTheEnd) {
  EngineCrashlytics::Register();
  // EXPECT_DEATH runs its statement in a child process and matches what that writes to stderr, so
  // the handler prints there.
  EngineCrashlytics::onPostException().Subscribe(
      [](const CrashlyticsException& failure) { std::fprintf(stderr, "reported %s\n", failure.Name().c_str()); });
  EXPECT_DEATH(std::thread(&Reports::TestCrash).join(), "reported std::runtime_error");
}

}  // namespace
}  // namespace GameSDK::Crashlytics
