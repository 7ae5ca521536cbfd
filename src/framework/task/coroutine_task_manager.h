#pragma once

#include <memory>
#include <vector>

#include "framework/task/coroutine_task.h"

namespace BaseFramework {

// The host of tasks that have none.
class CoroutineTaskExecutor : public MonoSingleton<CoroutineTaskExecutor> {};

// Holds the tasks that are under way, and at each scene unload recycles those whose host has gone or is inactive, or
// whose routine it ended.
class CoroutineTaskManager : public Singleton<CoroutineTaskManager> {
 public:
  CoroutineTask& Execute(CoroutineTask& task);
  void CheckAndRecycleTask();
  void CheckAndRecycleTask(CoroutineTask& task);

  void OnSingletonInit() override;
  void OnSingletonDestroy() override;

 private:
  friend class CoroutineTask;
  void Forget(const CoroutineTask& task);

  std::vector<std::shared_ptr<CoroutineTask>> tasks_;
  Subscription sceneUnloaded_ = Subscription::None;
};

namespace TaskHelper {

void CheckAndRecycle();
void CheckAndRecycle(CoroutineTask& task);

}  // namespace TaskHelper
}  // namespace BaseFramework
