#pragma once

#include <memory>
#include <string>

#include "engine/scene/template.h"

namespace engine {

// A scene switch that has been asked for.
struct SceneLoad {
  static constexpr float kReadyProgress = 0.9f;

  std::string name;
  // While false the load waits at kReadyProgress.
  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
};

// One scene is active at a time. A switch takes place between frames, and destroys the old scene first.
namespace Scenes {

// The builder's children become the scene's top-level nodes, created in that order.
void Register(const std::string& name, Builder build);
// Of several loads asked for in one frame the last holds. An unknown name gives an error line.
void Load(const std::string& name);
std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, bool allowActivation = true);
const std::string& ActiveName();

// The holders of the scene's top-level nodes, and of those kept across scenes.
Node& Root();
Node& KeptRoot();

Event<const std::string&>& OnUnloaded();

// Every component of a type on nodes that are active in the tree.
template <class T>
std::vector<T*> FindAll() {
  std::vector<T*> all;
  for (const Node* root : {&Root(), &KeptRoot()}) {
    for (T* found : root->GetAllInChildren<T>()) {
      if (found->node().activeInTree()) all.push_back(found);
    }
  }
  return all;
}

template <class T>
T* Find() {
  const auto all = FindAll<T>();
  return all.empty() ? nullptr : all.front();
}

// For the frame loop: carries out the switch that is due, if any.
void SwitchIfDue();

}  // namespace Scenes
}  // namespace engine
