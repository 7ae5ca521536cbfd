/*
 * Flips a stored on/off state and updates both marks before listeners hear of the change.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowMarks();
  onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (interactable()) setIsOn(!isOn_);
}

void Toggle::ShowMarks() {
  if (onMark) onMark->setActive(isOn_);
  if (offMark) offMark->setActive(!isOn_);
}

}  // namespace engine
