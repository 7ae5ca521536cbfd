#pragma once

#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Lexivo {

// A button that swells under the finger and wobbles when let go. It goes on a look without a Button: kit::PillLook.
class JellyButton : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Event<> onPointDownEvent;
  // The button's action: raised after the wobble, 0.4 s after the release.
  Event<> onPointUpEvent;

 private:
  Tween swell_;
  Tween wobble_;
};

// The jelly button that can breathe. A press holds the breath, which would fight the swell for the scale, until the
// wobble is over.
class PlayButton : public JellyButton {
 public:
  void PlayBreathe();
  void StopBreathe();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void Breathe(float afterSeconds);

  Tween breatheTweener_;
  bool breathes_ = false;
};

}  // namespace Lexivo
