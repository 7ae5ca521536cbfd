#pragma once

#include "framework/prelude.h"
#include "support/engine_test.h"

namespace testing_support {

// An engine in which components are easily put into the scene, and the scene switched.
class SceneTest : public EngineTest {
 protected:
  // A top-level node with a T, which `wire` sets up before it is created.
  template <class T = engine::Component>
  engine::Ref<T> Make(
      std::string name = "Node", std::function<void(T&)> wire = [](T&) {}) {
    return engine::Build(std::move(name), [&](engine::Node& root) { wire(root.Add<T>()); }).template Get<T>();
  }

  void SwitchScene(const engine::Builder& build = [](engine::Node&) {}) {
    engine::Scenes::Register("Next", build);
    engine::Scenes::Load("Next");
    Frames();
  }

  // A callback that adds `entry` to the story.
  engine::Action Note(std::string entry) {
    return [this, entry] { story += entry; };
  }

  std::string story;
};

}  // namespace testing_support
