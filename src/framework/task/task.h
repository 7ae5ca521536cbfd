#pragma once

#include <atomic>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/pool/pool_helper.h"

namespace BaseFramework {

enum class TaskStatus { Unexecuted, Executing, Canceled, Done };

constexpr std::string_view ToString(TaskStatus status) {
  constexpr std::string_view kNames[] = {"Unexecuted", "Executing", "Canceled", "Done"};
  return kNames[static_cast<int>(status)];
}

// Callbacks in order, written as one lambda or as a braced list of them.
struct Actions : std::vector<Action> {
  Actions() = default;
  Actions(std::initializer_list<Action> actions) : vector(actions) {}
  template <std::invocable F>
  Actions(F action) : vector{Action(std::move(action))} {}  // NOLINT(google-explicit-constructor)
};

template <class T>
class ITask : public virtual IDisposable {
 public:
  virtual T& Execute() = 0;
  virtual T& Cancel() = 0;
};

// The base of the pooled task type T. A task that has ended goes back to its pool and may serve somebody else, so only
// one with AutoRecycle(false) is worth keeping beyond its run.
template <class T>
class Task : public SimpleRecycleItem<T>, public ITask<T> {
 public:
  const std::string& name() const { return name_; }
  TaskStatus status() const { return status_; }

  T& Name(std::string name) {
    name_ = std::move(name);
    return self();
  }
  virtual T& OnStart(Actions actions) { return Append(onStart_, actions); }
  virtual T& Do(Actions actions) { return Append(doAction_, actions); }
  virtual T& OnFinish(Actions actions) { return Append(onFinish_, actions); }
  virtual T& OnCancel(Actions actions) { return Append(onCancel_, actions); }
  // Whether it goes back to its pool when it finishes.
  virtual T& AutoRecycle(bool automatic) {
    autoRecycle_ = automatic;
    return self();
  }

  T& Execute() override { return ExecuteInternal(); }
  // Only an executing task can be cancelled.
  T& Cancel() override {
    if (Leave(TaskStatus::Canceled)) {
      DoCancel();
    } else {
      Log::W(this, "cancel failed! you can only cancel executing task, current status is {0}", status());
    }
    return self();
  }

  void OnReset() override { status_ = TaskStatus::Unexecuted; }
  // The next user gets a task that returns itself, even when the last one held it.
  void OnRecycle() override {
    for (Actions* actions : {&onStart_, &doAction_, &onFinish_, &onCancel_}) actions->clear();
    autoRecycle_ = true;
  }

 protected:
  virtual T& ExecuteInternal() = 0;
  virtual void DoCancel() {
    Call(onCancel_);
    this->Dispose();
  }
  virtual void Start() {
    Call(onStart_);
    status_ = TaskStatus::Executing;
  }
  virtual void Do() { Call(doAction_); }
  virtual void Finish() {
    if (!Leave(TaskStatus::Done)) return;
    Call(onFinish_);
    if (autoRecycle_) this->Dispose();
  }

  T& self() { return static_cast<T&>(*this); }
  const Actions& doAction() const { return doAction_; }

 private:
  // Of a finish and a cancellation on two threads, only one succeeds.
  bool Leave(TaskStatus next) {
    TaskStatus expected = TaskStatus::Executing;
    return status_.compare_exchange_strong(expected, next);
  }
  T& Append(Actions& list, const Actions& added) {
    list.insert(list.end(), added.begin(), added.end());
    return self();
  }
  // By value: a callback may recycle the task, which clears the list.
  static void Call(Actions actions) {
    for (const Action& action : actions) {
      if (action) action();
    }
  }

  std::string name_;
  Actions onStart_, doAction_, onFinish_, onCancel_;
  bool autoRecycle_ = true;
  std::atomic<TaskStatus> status_ = TaskStatus::Unexecuted;
};

namespace TaskHelper {

inline constexpr int kFirstCapacity = 10;
inline constexpr int kMostKept = 50;

template <class T>
std::shared_ptr<T> Create(std::function<std::shared_ptr<T>()> createFunc = nullptr) {
  return PoolHelper::Create<T>(std::move(createFunc), kFirstCapacity, kMostKept);
}

}  // namespace TaskHelper
}  // namespace BaseFramework
