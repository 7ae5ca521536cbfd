#pragma once

#include "engine/ui/control.h"

namespace engine {

// A value chosen along a track, from left to right. Every setter raises onValueChanged if the value changes.
class Slider : public Control, public DragHandler {
 public:
  float value() const { return value_; }
  void setValue(float value);  // Kept within the range.
  float maxValue() const { return max_; }
  void SetRange(float min, float max);  // A max below min counts as min.
  void setWholeNumbers(bool whole);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void WhenCreated() override { ShowValue(); }

  // The slider sets their horizontal anchors: the fill spans its parent up to the value, and the handle stands there.
  // The track is the handle's parent, or without a handle the slider's own node. Either may be empty.
  Ref<Node> fill;
  Ref<Node> handle;
  Event<float> onValueChanged;

 private:
  void ShowValue();

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
};

}  // namespace engine
