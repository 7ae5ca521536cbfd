#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;

// A piece of behaviour or appearance, owned by a node. Made by Node::Add; node() is not there yet in the constructor.
// Copy(node) copies components with their copy constructors: one that cannot be copied deletes it.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& original) : Object(original), enabled_(original.enabled_) {}

  Node& node() const { return *node_; }

  // A disabled component gets no frames and, if it is a graphic, is not drawn.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on a node that is active in the tree.
  bool isLive() const { return live_; }

  // Runs the routine at once up to its first wait. It stops when the node goes inactive, and does not start on one.
  Job Start(Routine routine);
  // Timed calls, in game time. They go on while the node is inactive.
  Job After(double seconds, Action call);
  Job Every(double firstSeconds, double periodSeconds, Action call);
  void StopRoutines();
  void CancelTimedCalls();

  // Removes this component from its node at the end of the frame.
  void Remove();

  // The steps, which the engine calls.
  // As soon as it is on its node, before the template has wired it. For the engine's own components.
  virtual void WhenAttached() {}
  // Once, when first active. All of a new subtree is created, parents first, before any of it is activated.
  virtual void WhenCreated() {}
  virtual void WhenActivated() {}
  // Once, before the first frame step.
  virtual void WhenStarted() {}
  virtual void EachFixedStep() {}
  virtual void EachFrame() {}
  virtual void WhenPaused(bool /*paused*/) {}
  // The node's rectangle changed size, or a child came, went, moved in order, or was switched or resized.
  virtual void WhenResized() {}
  virtual void WhenChildrenChanged() {}
  virtual void WhenDeactivated() {}
  // Only if it was created. Everything destroyed with it is still there.
  virtual void WhenDestroyed() {}

 private:
  friend class Node;
  friend class Lifecycle;

  // What Node::Add learns from the component's type.
  struct Traits {
    bool hasFrameStep = false;
    bool hasFixedStep = false;
    Component* (*copy)(const Component&) = nullptr;
  };

  Node* node_ = nullptr;
  Traits traits_;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

// A type's name as written in the source, with its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
