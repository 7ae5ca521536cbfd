/*
 * Runs a task's actions on its own thread while the main thread keeps the bookkeeping.
 * ExecuteInternal starts the thread and hands the task to the collector, which polls workerEnded_
 * each frame, joins the thread and carries out any postponed Dispose. Cancelling, disposing and
 * quitting all go through stop_, which the worker checks between actions.
 */
#include "framework/library/task/runable_task.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "engine/app/application.h"

namespace BaseFramework {

// Holds the tasks that have a thread, and collects each in the frame after its thread has ended.
class RunableTaskCollector : public MonoSingleton<RunableTaskCollector> {
 public:
  void Add(std::shared_ptr<RunableTask> task) { tasks_.push_back(std::move(task)); }

  void EachFrame() override {
    std::erase_if(tasks_, [](const auto& task) {
      if (!task->workerEnded_) return false;
      task->Collect();
      return true;
    });
  }
  void OnSingletonInit() override {
    MonoSingleton::OnSingletonInit();
    Application::OnQuit().Subscribe(*this, [this] { StopAll(); });
  }
  void OnSingletonDestroy() override { StopAll(); }

 private:
  void StopAll() {
    // Every task is told to stop before the first join, so the workers wind down together rather
    // than one after another.
    for (const auto& task : tasks_) task->stop_.request_stop();
    for (const auto& task : std::exchange(tasks_, {})) task->Collect();
  }

  std::vector<std::shared_ptr<RunableTask>> tasks_;
};

namespace {

void Sleep(float seconds, std::stop_token stop) {
  if (seconds <= 0) return;
  std::mutex mutex;
  std::unique_lock lock(mutex);
  const auto length = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<float>(seconds));
  // The predicate is always false, so only the elapsed time or a stop request ends the wait.
  std::condition_variable_any().wait_for(lock, std::move(stop), length, [] { return false; });
}

}  // namespace

RunableTask& RunableTask::Delay(float delay) {
  delayTime_ = delay;
  return *this;
}

void RunableTask::OnRecycle() {
  Task::OnRecycle();
  delayTime_ = 0;
  // A stop request cannot be withdrawn, so a reused task needs a fresh source.
  stop_ = {};
}

void RunableTask::Dispose() {
  // The worker still uses this object, so recycling waits for Collect.
  if (!hasWorker_) return Task::Dispose();
  disposeWanted_ = true;
  stop_.request_stop();
}

RunableTask& RunableTask::ExecuteInternal() {
  if (status() != TaskStatus::Unexecuted) return *this;
  const auto collector = RunableTaskCollector::instance();
  // Returns before Start, so the task stays unexecuted.
  if (!collector) return *this;  // The application is ending.
  Start();
  hasWorker_ = true;
  workerEnded_ = false;
  thread_ = std::thread([this] {
    Guarded([this] { Work(); });
    workerEnded_ = true;
  });
  // The shared pointer keeps the task alive while its thread runs.
  collector->Add(shared_from_this());
  return *this;
}

void RunableTask::DoCancel() {
  stop_.request_stop();
  Task::DoCancel();
}

void RunableTask::Work() {
  Sleep(delayTime_, stop_.get_token());
  for (const Action& action : doAction()) {
    if (action && !stop_.stop_requested()) action();
  }
  if (!stop_.stop_requested()) Finish();
}

void RunableTask::Collect() {
  thread_.join();
  // Cleared before Dispose, which would otherwise postpone itself again.
  hasWorker_ = false;
  if (disposeWanted_.exchange(false)) Dispose();
}

}  // namespace BaseFramework
