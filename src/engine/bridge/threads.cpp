/*
 * Runs posted tasks on one worker per Thread value, started by the first post to it. All state
 * sits under one mutex, and each change that could let a worker or a waiter go on notifies the one
 * condition variable. Tasks run with the mutex released, so they may post more.
 */
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/bridge/bridge.h"
#include "engine/core/console.h"
#include "engine/core/static.h"

namespace engine::Bridge {
namespace {

// Set by Work and empty on every other thread, where IsOn is therefore false for both values.
thread_local std::optional<Thread> this_thread;

// The threads share one queue, so that the order of posting is known while they are held.
class Threads {
 public:
  ~Threads() { Stop(); }

  void Post(Thread thread, std::function<void()> action) {
    const std::lock_guard lock(mutex_);
    if (stopped_) return;
    queue_.push_back({thread, std::move(action)});
    // The new worker blocks on the mutex until this method returns, so it finds the task queued.
    if (!workers_.contains(thread)) workers_[thread] = std::thread(&Threads::Work, this, thread);
    changed_.notify_all();
  }

  // Must not be called from a task, which would wait for itself to finish.
  void WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    if (IsIdle()) return;
    draining_ = true;
    changed_.notify_all();
    changed_.wait(lock, [&] { return IsIdle(); });
    draining_ = false;
  }

  void Hold(bool hold) {
    const std::lock_guard lock(mutex_);
    held_ = hold;
    changed_.notify_all();
  }

  void Stop() {
    std::unique_lock lock(mutex_);
    stopped_ = true;
    // Dropped tasks are destroyed after the unlock, so destructors of what they captured do not
    // run under the mutex.
    const auto dropped = std::exchange(queue_, {});
    // Taking the map leaves nothing to join when the destructor calls Stop a second time.
    auto workers = std::exchange(workers_, {});
    changed_.notify_all();
    lock.unlock();
    for (auto& [thread, worker] : workers) worker.join();
  }

 private:
  struct Task {
    Thread thread;
    std::function<void()> action;
  };

  bool IsIdle() const { return queue_.empty() && running_ == 0; }

  std::deque<Task>::iterator NextFor(Thread thread) {
    const auto next = std::ranges::find(queue_, thread, &Task::thread);
    // While held, only the front task may go, and only with none running. With a kUi task ahead of
    // a kBackground one, the background worker waits until the first has finished.
    const bool may_run = !held_ || (draining_ && running_ == 0 && next == queue_.begin());
    return may_run ? next : queue_.end();
  }

  void Work(Thread thread) {
    this_thread = thread;
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [&] { return stopped_ || NextFor(thread) != queue_.end(); });
      if (stopped_) return;
      const auto next = NextFor(thread);
      auto action = std::move(next->action);
      queue_.erase(next);
      ++running_;
      lock.unlock();
      // The exchange destroys the task and its captures before running_ drops, so they are gone
      // once WaitUntilIdle returns.
      Guarded(std::exchange(action, nullptr));
      lock.lock();
      --running_;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Task> queue_;
  std::map<Thread, std::thread> workers_;
  int running_ = 0;
  bool held_ = false;
  bool draining_ = false;
  bool stopped_ = false;
};

Static<Threads> threads;

}  // namespace

void Post(Thread thread, std::function<void()> task) { threads->Post(thread, std::move(task)); }
bool IsOn(Thread thread) { return this_thread == thread; }
void WaitUntilIdle() { threads->WaitUntilIdle(); }
void HoldThreads(bool hold) { threads->Hold(hold); }
void StopThreads() { threads->Stop(); }

}  // namespace engine::Bridge
