#pragma once

#include "engine/input/pointer.h"

namespace engine {

// Scrolls `content` up and down within the content's parent, by drag with inertia and by the wheel. The parent usually
// has a Mask and an invisible raycast target; the content is anchored and pivoted at its top.
class ScrollView : public Component, public PointerHandler, public DragHandler, public ScrollHandler {
 public:
  // 1 at the top, 0 at the bottom. Setting it stops any movement.
  float normalizedPosition() const;
  void setNormalizedPosition(float position);
  // How far the content's top is above the viewport's, and how far it can be, in the viewport's units.
  float offset() const;
  float range() const;
  Node& viewport() const { return *content->parent(); }
  // Scrolls smoothly to an offset, kept within the range.
  void GlideTo(float offset);
  void StopMovement();

  bool RespondsToTaps() const override { return false; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;
  void EachFrame() override;
  void WhenDeactivated() override;

  Ref<Node> content;

 private:
  void MoveTo(float offset);
  float Clamped(float offset) const;
  void Glide(float seconds);
  void Coast(float seconds);

  bool dragging_ = false;
  float grip_ = 0;            // While dragging: the offset less the finger's height.
  float previousOffset_ = 0;  // While dragging: the offset one frame ago.
  float velocity_ = 0;        // Units a second.
  std::optional<float> glideTarget_;
};

// Shows and sets the position of a scroll view. The handle is hidden while everything fits.
class Scrollbar : public Component, public PointerHandler, public DragHandler {
 public:
  // The view's normalised position: 1 at the top, 0 at the bottom.
  float value() const { return view->normalizedPosition(); }
  void setValue(float value) { view->setNormalizedPosition(value); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void EachFrame() override;

  Ref<ScrollView> view;
  // Stretched over its parent, the track; the bar sets its vertical anchors.
  Ref<Node> handle;

 private:
  // These are fractions of the track's height.
  float HandleLength() const;
  float HeightOf(const PointerEvent& event) const;

  float grip_ = 0;  // From the handle's lower end to the finger.
};

}  // namespace engine
