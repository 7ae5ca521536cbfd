/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and the handle; pointer
 * input and changes to the range or rounding all go through setValue.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void Slider::setValue(float value) {
  value = std::clamp(wholeNumbers_ ? std::round(value) : value, min_, max_);
  const bool changed = std::exchange(value_, value) != value;
  ShowValue();
  // Raised last, so that handlers see the new value and anchors.
  if (changed) onValueChanged(value);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  setValue(value_);
}

void Slider::setWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  setValue(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Node& track = handle ? *handle->parent() : node();
  if (!interactable() || track.size().x <= 0) return;
  // On a range of 0 to 10 and a track 200 wide, a finger 50 from the left gives 2.5; setValue
  // clamps what lies beyond the track.
  setValue(std::lerp(min_, max_, (event.PositionIn(track).x - track.rect().min.x) / track.size().x));
}

void Slider::ShowValue() {
  const float fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  if (fill) fill->setAnchors({0, fill->anchorMin().y}, {fraction, fill->anchorMax().y});
  if (handle) handle->setAnchors({fraction, handle->anchorMin().y}, {fraction, handle->anchorMax().y});
}

}  // namespace engine
