/*
 * Defers work in two ways: actions for the scene wait in a queue that a node drains in each frame,
 * and listener calls are posted to the bridge's background thread.
 */
#include "host/threads.h"

#include "engine/core/action_queue.h"
#include "engine/scene/template.h"

namespace host {
namespace {

Static<ActionQueue> mainThreadQueue;

class HostLooper : public Component {
 public:
  void EachFrame() override { mainThreadQueue->Drain(); }
};

}  // namespace

void StartMainThreadQueue() {
  // Without this node queued actions would only pile up, so it has to outlive the scene in which
  // it was built.
  Build("Host", [](Node& root) { root.Add<HostLooper>(); }).KeepAcrossScenes();
}

void OnMainThread(Action action) { mainThreadQueue->Add(std::move(action)); }

void CallBack(Value listener, std::string method, Bridge::List arguments) {
  // The posted call owns its listener, name and arguments, because it runs after CallBack has
  // returned.
  Bridge::Post(Bridge::Thread::kBackground,
               [listener = std::move(listener), method = std::move(method), arguments = std::move(arguments)] {
                 listener.CallWith(method, arguments);
               });
}

}  // namespace host
