/*
 * Changes scenes through a task chain: the start action, an optional wait, the load itself, then
 * the end action. Begin records the scene being left and the start time before the chain is built.
 * The public overloads ignore a request while isLoading_ is set, and differ in whether the wait is
 * a callback or a routine.
 */
#include "framework/library/transition/scene_helper.h"

#include "framework/task/coroutine_task.h"

namespace BaseFramework {

void SceneHelper::LoadScene(const std::string& name, float minTime, Action startAction, Action endAction,
                            const WaitCallback& wait) {
  if (isLoading_) return;
  // Captures copies, since `wait` may call this after LoadScene has returned. Begin runs here, not
  // in the callback, so the time spent waiting counts towards minTime.
  const Action proceed = [=, this, startTime = Begin(name)] {
    LoadScene(name, startTime, minTime, startAction, endAction, Routine());
  };
  wait ? wait(proceed) : proceed();
}

void SceneHelper::LoadScene(const std::string& name, float minTime, Action startAction, Action endAction,
                            Routine wait) {
  if (isLoading_) return;
  LoadScene(name, Begin(name), minTime, std::move(startAction), std::move(endAction), std::move(wait));
}

void SceneHelper::LoadScene(const std::string& name, double startTime, float minTime, Action startAction,
                            Action endAction, Routine wait) {
  beforeSceneChange(lastSceneName_, name);
  TaskHelper::Create<CoroutineTask>()
      ->Next(std::move(startAction))
      .Wait(std::move(wait))
      .Wait(LoadSceneAsync(name, startTime, minTime))
      .Next(std::move(endAction))
      .Execute();
}

// The name is taken by value because the coroutine can outlive the caller's string.
Routine SceneHelper::LoadSceneAsync(std::string name, double startTime, float minTime) {
  isLoading_ = true;
  const auto load = Scenes::LoadAsync(name, false);
  while (load->progress < SceneLoad::kReadyProgress || Clock::RealTime() - startTime < minTime) co_await NextFrame();
  // Activation is held back until the load is ready and minTime has passed: with a minTime of 2, a
  // load ready after 0.5 s still waits until 2 s from the start.
  load->allowActivation = true;
  Log::I(this, "switch to {0} end time:{1}", name, Clock::RealTime());
  // Cleared before the notification, so a handler may request the next scene.
  isLoading_ = false;
  afterSceneChange(lastSceneName_, name);
}

double SceneHelper::Begin(const std::string& name) {
  lastSceneName_ = currentSceneName();
  Log::I(this, "switch to {0} start time:{1}", name, Clock::RealTime());
  return Clock::RealTime();
}

}  // namespace BaseFramework
