/*
 * Carries actions from any thread to the main one: ThreadHelper hands them to the looper, which
 * queues them until EachFrame drains the queue.
 */
#include "services/ads/sdk/ad_looper.h"

#include "engine/core/action_queue.h"
#include "framework/prelude.h"

namespace ADSDKv3::Common {
namespace {

engine::Static<engine::ActionQueue> executeOnMainThreadQueue;
engine::Static<ThreadHelper> helper;

}  // namespace

AdLooper& AdLooper::Create() {
  engine::Node& node = engine::Build("AdLooper", [](engine::Node& root) { root.Add<AdLooper>(); });
  node.KeepAcrossScenes();
  return *node.Get<AdLooper>();
}

// Even a call from the main thread is queued and does not run at once.
void AdLooper::ExecuteOnMainThread(engine::Action action) { executeOnMainThreadQueue->Add(std::move(action)); }

void AdLooper::EachFrame() { executeOnMainThreadQueue->Drain(); }

void ThreadHelper::Init() { helper->looper_ = &AdLooper::Create(); }

ThreadHelper* ThreadHelper::GetInstance() { return helper->looper_ ? &*helper : nullptr; }

void ThreadHelper::ExecuteOnMainThread(engine::Action action) {
  // Reads the atomic pointer once, so the test and the call use the same looper.
  if (IMainLooper* looper = helper->looper_) looper->ExecuteOnMainThread(std::move(action));
}

}  // namespace ADSDKv3::Common
