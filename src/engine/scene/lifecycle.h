#pragma once

#include "engine/scene/template.h"

namespace engine {

// Takes nodes and components through their steps. Internal to the engine.
class Lifecycle {
 public:
  // The holders of the scene's nodes and of the kept ones.
  static Node& SceneRoot();
  static Node& KeptRoot();

  // Runs the builder with every step below `root` held back, then lets them run.
  static void BuildOn(Node& root, const Builder& build);
  static Node& Copy(const Node& original, Node& parent);

  // Runs the steps that a change of parent, of `active` or of `enabled` has made due.
  static void Refresh(Node& node);
  static void Refresh(Component& component);

  static void DestroyLater(Node& node);
  static void DestroyLater(Component& component);
  static void DestroyChildrenNow(Node& root);

  // The frame's steps.
  static void RunStarts();
  static void RunFixedSteps();
  static void RunFrameSteps();
  static void RunDestructions();
  static void SendPaused(bool paused);

 private:
  using Components = std::vector<Ref<Component>>;

  static void UpdateActivity(Node& node, Components& changed);
  static void Create(Component& component);
  static void UpdateLiveness(Component& component);
  static void Retire(Component& component);
  static bool RetireAll(Node& root);
  static void DestroyNow(Node& node);
  static void DestroyNow(Component& component);
  static Node* CopyTree(const Node& original, Node& parent);
};

}  // namespace engine
