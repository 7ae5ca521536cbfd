/*
 * Checks the event bus, the tasks and the component pools, mostly through the order in which
 * callbacks write to a shared story. Threaded tasks run their actions on another thread but are
 * recycled as frames pass on the test's own, so a test must keep running frames until the task
 * reports itself recycled. Promises hold an action at a known point where timing matters.
 */
#include <chrono>
#include <future>

#include "framework/library/events/event_manager.h"
#include "framework/library/pool/mono_pool.h"
#include "framework/library/task/runable_task.h"
#include "framework/library/task/simple_task.h"
#include "framework/scene_test.h"

namespace BaseFramework {
namespace {

class LibraryTasks : public testing_support::SceneTest {
 protected:
  // Runs frames because waiting alone would not bring the task back to its pool. A task that is
  // not finished or cancelled keeps this looping for good.
  void RunUntilRecycled(const RunableTask& task) {
    while (!task.isRecycled()) Frames();
  }
};

TEST_F(LibraryTasks, EventsReachOnlyListenersOfTheirType) {
  EventManager& bus = *EventManager::instance();
  using Score = BaseEvent<int>;
  const auto first = bus.RegistEvent<Score>("x", [&](const Score& e) { story += std::to_string(e.data); });
  bus.RegistEvent<Score>("x", [&](const Score&) { story += "b"; });
  // The first listener fixes the event type for a name, so another type is refused while Score
  // listeners remain.
  EXPECT_THROW(bus.RegistEvent<BaseEvent<>>("x", [](auto&) {}), std::invalid_argument);
  // Without data the event is no Score and reaches neither listener; with 5 it gives 5b, and after
  // the first listener has gone 6 gives just b.
  bus.DispatchEvent("x");
  bus.DispatchEventWith("x", 5);
  bus.UnRegistEvent<Score>("x", first);
  bus.DispatchEventWith("x", 6);
  // A null listener clears the name, which also frees it for another event type.
  bus.UnRegistEvent("x", nullptr);
  // The listener removes itself in the middle of its own dispatch, which the bus must survive.
  bus.RegistEvent<BaseEvent<>>("x", [&](auto& e) { story += e.type, bus.RemoveAllListeners(); });
  bus.DispatchEventWith("x", 7);
  bus.DispatchEvent("x");
  EXPECT_EQ(story, "5bbx");
}

TEST_F(LibraryTasks, UnregisteringAListenerThatIsGoneLeavesANewcomerAlone) {
  EventManager& bus = *EventManager::instance();
  const auto gone = bus.RegistEvent<BaseEvent<>>("x", [&](auto&) { story += "old"; });
  bus.RemoveAllListeners();
  bus.RegistEvent<BaseEvent<>>("x", [&](auto&) { story += "new"; });
  // The old registration must not match the newcomer, although both have the same name and type.
  bus.UnRegistEvent<BaseEvent<>>("x", gone);
  bus.DispatchEvent("x");
  EXPECT_EQ(story, "new");
}

TEST_F(LibraryTasks, ASimpleTaskRunsAtOnce) {
  // The callbacks are set in the order c, b, a to show that the stage decides when they run.
  EXPECT_TRUE(
      TaskHelper::Create<SimpleTask>()->OnFinish(Note("c")).Do(Note("b")).OnStart(Note("a")).Execute().isRecycled());
  EXPECT_EQ(story, "abc");
}

TEST_F(LibraryTasks, AThreadedTaskWorksElsewhereAndReturnsToItsPoolHere) {
  const auto offMain = [main = std::this_thread::get_id()] { EXPECT_NE(std::this_thread::get_id(), main); };
  // Repeated so that tasks are taken from the pool again, where leftovers of an earlier run would
  // show up in the story.
  for (int run = 0; run < 20; ++run) {
    story.clear();
    const auto task = TaskHelper::Create<RunableTask>();
    // The second Execute must not start the work again, or the story would be longer than two
    // characters.
    RunUntilRecycled(task->Delay(0.001f).Do({offMain, Note("a")}).OnFinish({offMain, Note(".")}).Execute().Execute());
    EXPECT_EQ(story, "a.");
  }
}

TEST_F(LibraryTasks, CancellingLetsTheRunningActionEndAndSkipsTheRest) {
  std::promise<void> entered, cancelled;
  const auto task = TaskHelper::Create<RunableTask>();
  const Action slow = [&] { entered.set_value(), cancelled.get_future().wait(); };
  task->Do({slow, Note("never")}).OnFinish(Note("never")).OnCancel(Note("cancelled")).Execute();
  // Cancelling comes after the slow action has begun, so it tests a running task and not one still
  // waiting to start.
  entered.get_future().wait();
  task->Cancel();
  Frames();
  // The cancelled task is still inside its action, so the pool must not hand it out yet.
  EXPECT_NE(TaskHelper::Create<RunableTask>(), task);
  cancelled.set_value();
  RunUntilRecycled(*task);
  EXPECT_EQ(story, "cancelled");
}

TEST_F(LibraryTasks, TheApplicationsEndWakesASleepingTask) {
  // Long enough to tell a woken task from one that slept its time out, short enough that such a one ends the test.
  constexpr auto kSleep = std::chrono::seconds(30);
  TaskHelper::Create<RunableTask>()->Delay(static_cast<float>(kSleep.count())).Do(Note("never")).Execute();
  const auto ending = std::chrono::steady_clock::now();
  Relaunch();
  EXPECT_LT(std::chrono::steady_clock::now() - ending, kSleep / 3);
  EXPECT_EQ(story, "");
}

TEST_F(LibraryTasks, ComponentsAreParkedAcrossScenes) {
  struct Bullet : MonoRecycleItem<Bullet> {};
  const Template<Bullet> from{"Bullet", [](Node& root) { root.Add<Bullet>(); }};
  const auto first = PoolHelper::Create(from), second = PoolHelper::Create(from);
  first->Dispose();
  second->Dispose();
  // The pool still knows this parked component, so the next Create has to pass over it and return
  // the first.
  second->node().Destroy();
  SwitchScene();
  EXPECT_EQ(first->node().Path(), "MonoPoolManager_Singleton/MonoPool<Bullet>_Singleton/Bullet(Clone)");
  EXPECT_EQ(PoolHelper::Create(from).get(), &*first);
  // The first has been handed out again by now, yet it goes down with its pool.
  MonoPool<Bullet>::instance().Dispose();
  Frames();
  EXPECT_FALSE(first);
}

TEST_F(LibraryTasks, AComponentThatAFullPoolRefusesIsDestroyed) {
  struct Shell : MonoRecycleItem<Shell> {};
  const Template<Shell> from{"Shell", [](Node& root) { root.Add<Shell>(); }};
  // The pool has room for one parked component, so the second to be recycled is the one turned
  // away.
  const auto kept = PoolHelper::Create(from, 1, 1), refused = PoolHelper::Create(from, 1, 1);
  EXPECT_TRUE(PoolHelper::Recycle(kept));
  EXPECT_FALSE(PoolHelper::Recycle(refused));
  // It is already parked, so a second recycling is refused, but unlike the other it is not
  // destroyed.
  EXPECT_FALSE(PoolHelper::Recycle(kept));
  Frames();
  EXPECT_FALSE(refused);
  EXPECT_TRUE(kept && kept->isRecycled());
  EXPECT_EQ(PoolHelper::Create(from, 1, 1), kept);
}

}  // namespace
}  // namespace BaseFramework
