#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/task/task.h"

namespace BaseFramework {

// One step of a CoroutineTask.
class CoroutineTaskStream : public SimpleRecycleItem<CoroutineTaskStream> {
 public:
  enum class StreamType { Wait, Action };

  void Set(Routine wait);
  void Set(Action call);
  void OnRecycle() override;

  StreamType streamType = StreamType::Wait;
  Routine enumerator;  // An empty one waits a frame.
  Action action;
};

// Waits and actions that run in order as a routine on a host component, and stop with it:
//
//   TaskHelper::Create<CoroutineTask>()->SetRunner(this).Delay(2.f).Do([this] { Refresh(); }).Execute();
class CoroutineTask : public Task<CoroutineTask> {
 public:
  explicit CoroutineTask(Ref<Component> host = nullptr) : behaviour_(host) {}

  Ref<Component> GetRunner() const { return behaviour_; }
  // Without a host the task runs on one that survives scene switches.
  CoroutineTask& SetRunner(Ref<Component> host);
  // The least time that the task takes, in seconds.
  float GetMin() const { return min_; }
  CoroutineTask& SetMin(float seconds);

  // Each adds one step that waits for its arguments in turn. Seconds are game time. An empty routine, list or
  // condition, or a delay of 0 or less, waits one frame.
  CoroutineTask& Delay(Routine enumerator);
  CoroutineTask& Delay(std::vector<Routine> enumerators);
  CoroutineTask& Delay(engine::Wait wait);
  CoroutineTask& Delay(const std::vector<engine::Wait>& waits);
  CoroutineTask& Delay(float delay);
  CoroutineTask& Delay(const std::vector<float>& delays);
  CoroutineTask& Delay(std::function<bool()> waitTrue);
  template <class Waits>
  CoroutineTask& Wait(Waits waits) {
    return Delay(std::move(waits));
  }

  CoroutineTask& Next(Action action);
  CoroutineTask& Do(Actions actions) override;
  CoroutineTask& Execute() override;
  void OnRecycle() override;

 private:
  friend class CoroutineTaskManager;
  using Task::Do;

  CoroutineTask& ExecuteInternal() override;
  // Executing without a routine: its host was inactive when it began, or went inactive since, which ended the routine.
  bool IsStranded() const { return status() == TaskStatus::Executing && !routine_.IsRunning(); }
  CoroutineTaskStream& AddStream();
  Routine DoCoroutine(std::shared_ptr<CoroutineTask> keepAlive);

  Ref<Component> behaviour_;
  Job routine_;
  std::vector<std::shared_ptr<CoroutineTaskStream>> streams_;
  float min_ = 0;
  // Counts the recyclings, so that a run notices when one of its own steps has ended it.
  int life_ = 0;
};

// Tasks that wait once and then act, executed at once.
namespace CoroutineTaskExtension {

std::shared_ptr<CoroutineTask> Delay(Component& host, float seconds, Actions actions);
std::shared_ptr<CoroutineTask> Delay(Component& host, std::function<bool()> waitTrue, Actions actions);
std::shared_ptr<CoroutineTask> ExecuteTask(Component& host, Routine enumerator, Actions actions = {});
std::shared_ptr<CoroutineTask> ExecuteTask(Component& host, Wait wait, Actions actions = {});

}  // namespace CoroutineTaskExtension
}  // namespace BaseFramework
