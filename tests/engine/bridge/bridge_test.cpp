/*
 * Checks the bridge against a simulated Android host, whose classes are tables of lambdas given to
 * Define. Calls run from the engine to the host and back through proxies, and posted tasks wait
 * until a frame lets them run.
 */
#include "engine/bridge/bridge.h"

#include "support/engine_test.h"

namespace engine::Bridge {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AndroidBridge = testing_support::EngineTest;

TEST_F(AndroidBridge, TheObserverSeesCallsToTheHostButNotCallbacks) {
  std::vector<std::string> seen;
  SetObserver([&](const Call& call) { seen.push_back(call.method + Value::Array(call.args.values()).ToJson()); });
  Define("Phone", {.methods = {{"ask", [](const Args& args) { return args[0].Call("answer", args[1]); }}}});
  const Value listener = MakeProxy("Listener", {{"answer", [](const Args& args) { return args[0].AsLong() + 1; }}});
  // "ask" hands the number back to the listener's "answer", which adds 1. The number is 2 to the
  // power of 40, so it would not survive a passage through 32 bits.
  EXPECT_EQ(CallStatic("Phone", "ask", listener, int64_t{1} << 40, MakeMap({{"k", "v"}})).AsLong(), (1LL << 40) + 1);
  EXPECT_THAT(seen, ElementsAre(R"(ask["Listener",1099511627776,{"k":"v"}])"));
}

TEST_F(AndroidBridge, AMissingMethodIsAnErrorLineOnlyWhenThereIsAHost) {
  // A failed call gives a null value, and calling on that is harmless too, so chains need no
  // checks between their links.
  EXPECT_TRUE(CallStatic("Phone", "ring").Call("again").IsNull());
  EXPECT_THAT(TakeErrors(), ElementsAre());
  Define("Phone", {});
  EXPECT_TRUE(CallStatic("Phone", "ring").IsNull());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Phone.ring")));
}

TEST_F(AndroidBridge, HeldThreadsRunBetweenFramesInTheOrderPosted) {
  std::string order;
  Post(Thread::kBackground, [&] {
    order += IsOn(Thread::kBackground) ? 'a' : '?';
    // Posted while the background task runs, after both UI tasks below are already waiting, so 'c'
    // comes after 'b'. The task that throws must not stop those behind it.
    Post(Thread::kUi, [&] { order += 'c'; });
  });
  Post(Thread::kUi, [] { throw std::runtime_error("broken task"); });
  Post(Thread::kUi, [&] { order += IsOn(Thread::kUi) ? 'b' : '?'; });
  EXPECT_EQ(order, "");
  Frames();
  EXPECT_EQ(order, "abc");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken task")));
}

}  // namespace
}  // namespace engine::Bridge
