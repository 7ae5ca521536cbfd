/*
 * A control that turns a click into an event while it is interactable.
 */
#pragma once

#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
 public:
  void OnPointerClick(const PointerEvent&) override {
    if (interactable()) onClick();
  }

  Event<> onClick;
};

}  // namespace engine
