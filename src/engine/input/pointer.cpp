/*
 * Turns the frame's touch into presses, clicks, drags and scrolls for the nodes under it.
 * DeliverTouch finds the topmost node at the point, then calls Press, Move or Release, which share
 * one Gesture. Press chooses two receivers by climbing from the hit node: one that handles presses
 * and one that handles drags, which may be the same node. A drag that starts takes the touch from
 * a different pressed node, so a scrolling list does not click its buttons. Handlers may destroy
 * nodes, so the gesture holds Refs and Send tests its own before each component.
 */
#include "engine/input/pointer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/screen.h"
#include "engine/core/static.h"
#include "engine/ui/draw_order.h"

namespace engine {
namespace {

// How far a finger may slip, in canvas units, and still tap.
constexpr float kTapSlack = 24;

// The touch in progress.
struct Gesture {
  Vec2 pressPosition{0};
  Ref<Node> pressed;
  Ref<Node> draggable;
  bool dragging = false;
};

Static<Gesture> gesture;

// The bounds are upright and would let in the empty corners of a turned node, so the point is also
// tested in the node's own space. A mask clips what can be touched as well.
bool Catches(const DrawEntry& entry, Vec2 worldPoint) {
  if (!entry.graphic || !entry.graphic->raycastTarget) return false;
  const Node& node = *entry.node;
  // The bounds come first because a node scaled to nothing maps every point to its pivot.
  return node.worldBounds().Contains(worldPoint) &&
         node.rect().Contains(node.worldTransform().InversePoint(worldPoint)) &&
         (!entry.mask || ClipRect(*entry.mask).Contains(worldPoint)) && node.catchesTouches();
}

bool HearsInput(const Node& node) {
  const InputCapture* capture = InputCapture::Current();
  return node.takesInput() && (!capture || node.IsWithin(capture->node()));
}

template <class Handler>
Handler* AsLive(Component& component) {
  return component.isLive() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The node that hears of this kind of event when `hit` is touched, or null.
template <class Handler>
Node* Receiver(Node* hit) {
  // The climb stops at the first node that may not hear input, rather than skipping it, so under a
  // capture it never passes the capture's node.
  for (Node* node = hit; node && HearsInput(*node); node = node->parent()) {
    if (std::ranges::any_of(node->components(), [](const auto& each) { return AsLive<Handler>(*each); })) return node;
  }
  return nullptr;
}

// By index, because a handler may add a component.
template <class Handler>
void Send(Ref<Node> node, void (Handler::*step)(const PointerEvent&), const PointerEvent& event) {
  // `node` is tested on every pass because the handler just called may have destroyed it. One that
  // throws does not keep the event from the rest.
  for (std::size_t i = 0; node && i < node->components().size(); ++i) {
    if (Handler* handler = AsLive<Handler>(*node->components()[i])) Guarded([&] { (handler->*step)(event); });
  }
}

void Press(const PointerEvent& event) {
  *gesture = {event.position, Receiver<PointerHandler>(event.hit.get()), Receiver<DragHandler>(event.hit.get())};
  Send(gesture->pressed, &PointerHandler::OnPointerDown, event);
}

bool HasLeftTapRange(const PointerEvent& event) {
  const Vec2 slip = Screen::ToWorld(event.position) - Screen::ToWorld(event.pressPosition);
  // Both sides are world lengths, so the slack grows with the screen: 24 pixels at the reference
  // size, 48 at twice that width and height.
  return std::hypot(slip.x, slip.y) > kTapSlack * Screen::CanvasUnit();
}

void BeginDrag(const PointerEvent& event) {
  gesture->dragging = true;
  // When one node handles both, it keeps its press and gets OnPointerUp on release, though no
  // click.
  if (gesture->pressed != gesture->draggable) {
    PointerEvent cancel = event;
    cancel.cancelled = true;
    // The Ref is emptied before the handler runs, so Release later finds no pressed node and sends
    // no second OnPointerUp.
    Send(std::exchange(gesture->pressed, nullptr), &PointerHandler::OnPointerUp, cancel);
  }
  Send(gesture->draggable, &DragHandler::OnBeginDrag, event);
}

void Move(const PointerEvent& event) {
  // Without a drag handler moves are ignored, so a finger may wander any distance and still click
  // if it lifts over the node it pressed.
  if (!gesture->draggable || !HearsInput(*gesture->draggable)) return;
  if (!gesture->dragging && HasLeftTapRange(event)) BeginDrag(event);
  if (gesture->dragging) Send(gesture->draggable, &DragHandler::OnDrag, event);
}

void Release(PointerEvent event, bool interrupted) {
  // The shared gesture is emptied before any handler runs, so nothing of this touch is left for
  // the next.
  const Gesture ended = std::exchange(*gesture, {});
  // A pressed node that may no longer hear input, as when a capture has opened elsewhere, gets its
  // OnPointerUp marked cancelled.
  event.cancelled = interrupted || (ended.pressed && !HearsInput(*ended.pressed));
  // Decided before OnPointerUp is sent, because that handler may change the tree. If nothing was
  // pressed, both sides can be null and this is true, but Send does nothing with an empty Ref.
  const bool clicks = !event.cancelled && !ended.dragging && ended.pressed == Receiver<PointerHandler>(event.hit.get());
  Send(ended.pressed, &PointerHandler::OnPointerUp, event);
  if (clicks) Send(ended.pressed, &PointerHandler::OnPointerClick, event);
  if (ended.dragging) Send(ended.draggable, &DragHandler::OnEndDrag, event);
}

}  // namespace

Vec2 PointerEvent::PositionIn(const Node& node) const {
  return node.worldTransform().InversePoint(Screen::ToWorld(position));
}

Node* HitTest(Vec2 screenPoint) {
  const Vec2 point = Screen::ToWorld(screenPoint);
  const auto order = DrawOrder();
  // What is drawn later lies on top, so the search runs from the end.
  const auto hit = std::find_if(order.rbegin(), order.rend(), [&](const auto& entry) { return Catches(entry, point); });
  return hit == order.rend() ? nullptr : hit->node;
}

std::vector<Node*> HitTestAll(Vec2 screenPoint) {
  const Vec2 point = Screen::ToWorld(screenPoint);
  std::vector<Node*> hits;
  for (const DrawEntry& entry : DrawOrder()) {
    if (Catches(entry, point)) hits.push_back(entry.node);
  }
  // Collected in draw order, then turned round so that the topmost comes first, as in HitTest.
  std::ranges::reverse(hits);
  return hits;
}

// Tries a tap at the centre of the node without sending one. It fails when the centre is off the
// screen or something else there would take the press; a child without a pointer handler of its
// own passes the tap up and does no harm.
bool IsTappable(const Node& node) {
  const bool responds = std::ranges::any_of(node.components(), [](const auto& component) {
    const auto* handler = AsLive<PointerHandler>(*component);
    return handler && handler->RespondsToTaps();
  });
  const Vec2 center = node.worldBounds().center();
  return responds && Screen::WorldRect().Contains(center) &&
         Receiver<PointerHandler>(HitTest(Screen::FromWorld(center))) == &node;
}

void DeliverTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Stationary) return;
  const bool began = touch.phase == TouchPhase::Began;
  // At a Began the gesture still holds the previous touch, so the press position must come from
  // the touch itself.
  const PointerEvent event{touch.position, began ? touch.position : gesture->pressPosition, HitTest(touch.position)};
  if (began) {
    Press(event);
  } else if (touch.phase == TouchPhase::Moved) {
    Move(event);
  } else {
    Release(event, touch.interrupted);
  }
}

void DeliverWheel(float notches, Vec2 screenPoint) {
  Node* hit = HitTest(screenPoint);
  // The gesture plays no part here, so the wheel also scrolls during a drag. Over nothing, the
  // receiver is null and nobody is called.
  Send(Receiver<ScrollHandler>(hit), &ScrollHandler::OnScroll, {.position = screenPoint, .hit = hit, .wheel = notches});
}

}  // namespace engine
