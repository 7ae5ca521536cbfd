#include "framework/task/coroutine_task_manager.h"

#include <algorithm>

namespace BaseFramework {

CoroutineTask& CoroutineTaskManager::Execute(CoroutineTask& task) {
  // A late second Execute must not hand a host to a task that lies in its pool.
  if (task.isRecycled()) return task;
  if (!task.GetRunner()) task.SetRunner(CoroutineTaskExecutor::instance());
  const auto listed = task.shared_from_this();
  if (std::ranges::find(tasks_, listed) == tasks_.end()) tasks_.push_back(listed);
  return task.ExecuteInternal();
}

void CoroutineTaskManager::CheckAndRecycleTask() {
  for (const auto& task : std::vector(tasks_)) CheckAndRecycleTask(*task);
}

void CoroutineTaskManager::CheckAndRecycleTask(CoroutineTask& task) {
  const Ref<Component> host = task.GetRunner();
  // A host that was switched off and on again is active, but the routine that it ran has ended for good.
  if (task.isRecycled() || (host && host->node().activeInTree() && !task.IsStranded())) return;
  Log::I(this, "Recycle coroutine task [{0}]", task.name());
  task.Dispose();
}

void CoroutineTaskManager::OnSingletonInit() {
  sceneUnloaded_ = Scenes::OnUnloaded().Subscribe([](const std::string&) { TaskHelper::CheckAndRecycle(); });
}

void CoroutineTaskManager::OnSingletonDestroy() {
  for (const auto& task : std::exchange(tasks_, {})) task->Dispose();
  Scenes::OnUnloaded().Unsubscribe(sceneUnloaded_);
}

void CoroutineTaskManager::Forget(const CoroutineTask& task) {
  std::erase_if(tasks_, [&](const auto& listed) { return listed.get() == &task; });
}

void TaskHelper::CheckAndRecycle() {
  if (auto* manager = CoroutineTaskManager::instance()) manager->CheckAndRecycleTask();
}

void TaskHelper::CheckAndRecycle(CoroutineTask& task) {
  if (auto* manager = CoroutineTaskManager::instance()) manager->CheckAndRecycleTask(task);
}

}  // namespace BaseFramework
