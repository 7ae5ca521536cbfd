#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace engine {

// Positions are screen points.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  // The frontmost node under the pointer: the handler's own, a descendant or, after the press, any other.
  Ref<Node> hit;
  // On an up event: the press became another node's drag, or was interrupted. No click follows.
  bool cancelled = false;
  // On a scroll event, in notches; positive is away from the player.
  float wheel = 0;

  // The position in a node's own space, where its rect() lies.
  Vec2 PositionIn(const Node& node) const;
};

// Components derive from these to hear of the pointer. An event goes to the nearest node, from the one hit upwards,
// that has a live handler of the kind, and there to every such handler.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows the down event wherever the finger lifts.
  virtual void OnPointerUp(const PointerEvent&) {}
  // Follows the up event when the finger lifts over the node that it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}
  // Whether a tap would do anything now; see IsTappable.
  virtual bool RespondsToTaps() const { return true; }

 protected:
  ~PointerHandler() = default;
};

class DragHandler {
 public:
  // Once the finger has moved further than a tap may.
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class ScrollHandler {
 public:
  virtual void OnScroll(const PointerEvent&) = 0;

 protected:
  ~ScrollHandler() = default;
};

// The frontmost node with a raycast target at a screen point that no mask hides, or null.
Node* HitTest(Vec2 screenPoint);
// All of them, front to back.
std::vector<Node*> HitTestAll(Vec2 screenPoint);
// Whether the node is a working control and a tap on its centre would reach it.
bool IsTappable(const Node& node);

// For Input::BeginFrame.
void DeliverTouch(const Touch& touch);
void DeliverWheel(float notches, Vec2 screenPoint);

}  // namespace engine
