#pragma once

#include <atomic>

#include "engine/scene/component.h"

namespace ADSDKv3::Common {

class IMainLooper {
 public:
  virtual ~IMainLooper() = default;
  // From any thread; returns at once.
  virtual void ExecuteOnMainThread(engine::Action action) = 0;
};

// Runs the posted actions each frame, in the order posted. All loopers share one queue.
class AdLooper : public engine::Component, public IMainLooper {
 public:
  // On an object of its own that survives scene switches.
  static AdLooper& Create();

  void ExecuteOnMainThread(engine::Action action) override;
  void EachFrame() override;
};

// The ad layer's way to the main thread. Usable from any thread, except Init.
class ThreadHelper {
 public:
  static void Init();
  // Null before Init.
  static ThreadHelper* GetInstance();
  // Before Init the action is dropped.
  static void ExecuteOnMainThread(engine::Action action);

 private:
  // The looper lives until shutdown, which stops the SDK's threads first.
  std::atomic<IMainLooper*> looper_ = nullptr;
};

}  // namespace ADSDKv3::Common
