#pragma once

#include "engine/ui/control.h"

namespace engine {

// A switch that a click flips.
class Toggle : public Control {
 public:
  bool isOn() const { return isOn_; }
  // Raises onValueChanged if that is a change.
  void setIsOn(bool on);

  void OnPointerClick(const PointerEvent& event) override;
  void WhenCreated() override { ShowMarks(); }

  // Active only while on, and only while off. Either may be empty.
  Ref<Node> onMark;
  Ref<Node> offMark;
  Event<bool> onValueChanged;

 private:
  void ShowMarks();

  bool isOn_ = false;
};

}  // namespace engine
