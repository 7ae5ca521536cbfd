#pragma once

#include "engine/core/screen.h"
#include "engine/input/pointer.h"
#include "host/host.h"
#include "support/engine_test.h"

namespace testing_support {

// A running engine with the desktop host for a phone.
class HostTest : public EngineTest {
 protected:
  HostTest() { host::Install(); }

  void Restart() {
    Relaunch();
    host::Install();
  }

  // Long enough for a call to reach the host and for its answer to come back.
  void Settle() { Frames(3); }

  static engine::Node* Find(std::string_view path) { return engine::Scenes::KeptRoot().Find(path); }

  void Tap(const engine::Node* node) {
    ASSERT_TRUE(node);
    engine::Input::FeedDown(engine::Screen::FromWorld(node->worldBounds().center()));
    engine::Input::FeedUp();
    Frames(2);
    Settle();
  }

  void Back() {
    engine::Input::FeedBack();
    Settle();
  }
};

}  // namespace testing_support
