#pragma once

#include "engine/bridge/bridge.h"
#include "support/bridge_recorder.h"
#include "support/engine_test.h"

namespace testing_support {

// A running engine with a recorder for a phone.
class ServicesTest : public EngineTest {
 protected:
  void Restart() {
    phone.reset();
    Relaunch();
    phone.emplace();
  }

  // Calls one of the game's proxies as the phone does, from a thread of its own, and runs a frame.
  template <class... Arguments>
  void CallBack(const engine::Bridge::Value& proxy, const char* method, Arguments... arguments) {
    engine::Bridge::Post(engine::Bridge::Thread::kBackground, [=] { proxy.Call(method, arguments...); });
    Frames();
  }

  std::optional<BridgeRecorder> phone{std::in_place};
};

}  // namespace testing_support
