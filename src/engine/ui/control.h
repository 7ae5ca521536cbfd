#pragma once

#include "engine/input/pointer.h"

namespace engine {

// What buttons, toggles and sliders share. A control is touched through the raycast targets at or below its node.
class Control : public Component, public PointerHandler {
 public:
  enum class Look { Normal, Pressed, Disabled };

  // One that is not interactable still catches touches, and does nothing with them.
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable);
  Look look() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool RespondsToTaps() const override { return interactable_; }
  void WhenActivated() override;
  void EachFrame() override;

  // The node that sinks while pressed and fades while disabled; may be empty. The control owns its scale and opacity,
  // so a child serves best: that leaves the control's own node to animations, and its touch area whole.
  Ref<Node> face;
  float pressedScale = 0.94f;
  float disabledOpacity = 0.5f;
  // For further looks, such as another picture. Also raised on each activation.
  Event<Look> onLookChanged;

 private:
  void ShowLook();
  void ScaleFace(float scale);

  bool interactable_ = true;
  bool pressed_ = false;
  float faceScale_ = 1;
};

}  // namespace engine
