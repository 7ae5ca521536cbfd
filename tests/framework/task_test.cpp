/*
 * Runs coroutine tasks through their whole life: taken from the pool, started, finished or
 * cancelled, and returned. Callbacks append to the shared story, so one text proves both which
 * steps ran and in what order. Since tasks are reused, several tests take a second task and check
 * that it is the same object with nothing left over from its former use.
 */
#include "framework/scene_test.h"
#include "framework/task/coroutine_task_manager.h"

namespace BaseFramework {
namespace {

using CoroutineTaskExtension::Delay;
using Tasks = testing_support::SceneTest;

TEST_F(Tasks, ADelayActsOnTimeAndItsTaskIsReusedClean) {
  const auto host = Make("GiftButton");
  const auto task = Delay(*host, 2, {Note("a"), Note("b")});
  // The callback is added when the task is already running and must still be called after both
  // steps.
  task->OnFinish(Note("."));
  EXPECT_EQ(task->name(), "GiftButton-delay-2");
  Wait(1.9);
  EXPECT_EQ(story, "");
  Wait(0.2);
  // The finished task has gone back to the pool and is handed out again. Even a delay of 0 waits
  // for a frame, so "c" is missing until Frames runs, and no second "." may follow it.
  EXPECT_EQ(Delay(*host, 0, Note("c")), task);
  EXPECT_EQ(story, "ab.");
  Frames();
  EXPECT_EQ(story, "ab.c");
}

TEST_F(Tasks, ATaskStopsWithItsHostAndIsSweptAtTheNextUnload) {
  SwitchScene();
  const auto host = Make();
  const auto stranded = Delay(*host, 1, Note("never"));
  // Without a runner of its own, this task depends on no node. Its 3 seconds span the scene
  // switch, which must not stop it.
  TaskHelper::Create<CoroutineTask>()->Delay(3.f).Do(Note("hostless")).Execute();
  host->node().setActive(false);
  Wait(2);
  // Switching the host off stops its coroutine without telling the task, so the status stays at
  // Executing until the scene is unloaded.
  EXPECT_EQ(stranded->status(), TaskStatus::Executing);
  SwitchScene();
  EXPECT_TRUE(stranded->isRecycled());
  Wait(2);
  EXPECT_EQ(story, "hostless");
}

TEST_F(Tasks, ATaskWhoseHostWasSwitchedOffAndOnIsSweptAtTheNextUnload) {
  SwitchScene();
  const auto host = Make();
  host->node().KeepAcrossScenes();
  const auto stranded = Delay(*host, 1, Note("never"));
  host->node().setActive(false);
  Frames();
  // Switching the host on again does not resume a coroutine that was stopped.
  host->node().setActive(true);
  Wait(2);
  EXPECT_EQ(stranded->status(), TaskStatus::Executing);
  const auto running = Delay(*host, 5, Note("later"));
  SwitchScene();
  EXPECT_TRUE(stranded->isRecycled());
  // Both tasks have the same living host, so the sweep cannot go by the host alone. It has to tell
  // a stopped coroutine from a running one.
  EXPECT_FALSE(running->isRecycled());
  Wait(5);
  EXPECT_EQ(story, "later");
}

TEST_F(Tasks, AHeldTaskGoesBackToItsPoolReadyToReturnItselfAgain) {
  const auto host = Make();
  const auto held = TaskHelper::Create<CoroutineTask>();
  // No delay comes before the step, so the task is done by the time Execute returns.
  held->AutoRecycle(false).SetRunner(host).Next(Note("a")).Execute();
  EXPECT_EQ(held->status(), TaskStatus::Done);
  EXPECT_FALSE(held->isRecycled());
  held->Dispose();
  EXPECT_EQ(Delay(*host, 0, Note("b")), held);
  Frames();
  EXPECT_EQ(story, "ab");
  // AutoRecycle(false) belonged to the former use. Had it stuck to the reused task, the task would
  // not have returned by itself.
  EXPECT_TRUE(held->isRecycled());
}

TEST_F(Tasks, AStepMayCancelItsOwnTaskAndReuseIt) {
  const auto host = Make();
  const auto task = TaskHelper::Create<CoroutineTask>();
  // Runs inside a step of the very task that it cancels. Cancel puts the task back into the pool,
  // and Delay takes the same object out at once, so the old run must notice that it is over and
  // leave the new steps alone.
  const Action restart = [&] {
    task->Cancel();
    EXPECT_EQ(Delay(*host, 1, Note("again")), task);
  };
  task->Delay(0.f).Do({restart, Note("never")}).OnCancel(Note("cancelled ")).OnFinish(Note("never")).Execute();
  Wait(0.5);
  EXPECT_EQ(story, "cancelled ");
  Wait(1);
  // Cancelling a task that has finished changes neither its status nor the story.
  task->Cancel();
  EXPECT_EQ(task->status(), TaskStatus::Done);
  EXPECT_EQ(story, "cancelled again");
}

TEST_F(Tasks, ConditionsAndTheLeastTimeHoldATaskBack) {
  bool ready = false;
  const auto task = TaskHelper::Create<CoroutineTask>();
  // The second Execute must not start the steps twice. The step waits for the condition only, but
  // OnFinish also waits until 1 second has passed: at 0.9 s the story is "a", at 1.1 s it is "a.".
  task->SetMin(1).Delay([&] { return ready; }).Next(Note("a")).OnFinish(Note(".")).Execute().Execute();
  Wait(0.3);
  EXPECT_EQ(story, "");
  ready = true;
  Wait(0.6);
  EXPECT_EQ(story, "a");
  Wait(0.2);
  EXPECT_EQ(story, "a.");
  // The least time must not carry over to a task taken later.
  EXPECT_EQ(TaskHelper::Create<CoroutineTask>()->GetMin(), 0);
}

}  // namespace
}  // namespace BaseFramework
