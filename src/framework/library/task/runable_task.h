#pragma once

#include <atomic>
#include <stop_token>
#include <thread>

#include "framework/task/task.h"

namespace BaseFramework {

// Runs its actions and its finish callbacks on a thread of its own, so they must not touch the scene. Set it up
// completely before Execute. Cancelling, or the application's end, lets the action that is running finish and skips
// the rest. The task returns to its pool on the main thread, once its own thread has ended.
class RunableTask : public Task<RunableTask> {
 public:
  // Seconds of wall time before the first action.
  RunableTask& Delay(float delay);

  void OnRecycle() override;
  void Dispose() override;

 private:
  friend class RunableTaskCollector;

  RunableTask& ExecuteInternal() override;
  void DoCancel() override;
  void Work();
  // On the main thread: waits for the worker, then carries out a Dispose that was put off.
  void Collect();

  float delayTime_ = 0;
  std::thread thread_;
  std::stop_source stop_;
  std::atomic<bool> hasWorker_ = false;
  std::atomic<bool> workerEnded_ = false;
  std::atomic<bool> disposeWanted_ = false;
};

}  // namespace BaseFramework
