/*
 * Tracks presses and shows them on the face. The pressed and interactable flags together decide
 * the look, and ShowLook passes it on as opacity and as an event. A press sinks the face at once;
 * EachFrame lifts it again after the release.
 */
#include "engine/ui/control.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace engine {
namespace {

// Scale a second. The face sinks at once, so that even the quickest tap shows, and rises at this speed.
constexpr float kRiseSpeed = 0.7f;

}  // namespace

void Control::setInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  // Ends a press under way, so the face rises and OnPointerUp ignores the release.
  pressed_ = false;
  ShowLook();
}

Control::Look Control::look() const {
  if (!interactable_) return Look::Disabled;
  return pressed_ ? Look::Pressed : Look::Normal;
}

void Control::OnPointerDown(const PointerEvent&) {
  if (!interactable_) return;
  pressed_ = true;
  ScaleFace(pressedScale);
  ShowLook();
}

void Control::OnPointerUp(const PointerEvent&) {
  if (!pressed_) return;
  pressed_ = false;
  ShowLook();
}

void Control::WhenActivated() {
  pressed_ = false;
  ScaleFace(1);
  ShowLook();
}

void Control::EachFrame() {
  // From 0.94 back to 1 takes 0.06 / 0.7, about 0.09 seconds.
  if (!pressed_ && faceScale_ != 1) ScaleFace(std::min(1.f, faceScale_ + kRiseSpeed * Clock::DeltaTime()));
}

void Control::ShowLook() {
  if (face) face->setOpacity(interactable_ ? 1 : disabledOpacity);
  onLookChanged(look());
}

void Control::ScaleFace(float scale) {
  if (scale == faceScale_) return;
  faceScale_ = scale;
  if (face) face->setLocalScale(Vec3(scale));
}

}  // namespace engine
