#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/prelude.h"

// Effects that repeat for as long as their node lives. Times are in seconds.
namespace Lexivo {

// A heartbeat of the node's scale.
class ItemBreatheBeat : public Component {
 public:
  void PlayBreathe();

  float to = 1.08f;        // The peak scale.
  float duration = 0.35f;  // One way.
  float delay = 0;         // Before the first beat.
  float interval = 1.2f;   // Before each beat.

 private:
  void WhenCreated() override { PlayBreathe(); }

  Tween sequence_;
};

// A streak of light that slides across its parent, from where the template put it, and shows only while it slides.
class SlideFlickerEffect : public Component {
 public:
  void DOFlicker();

  Ref<Image> image;  // Transparent at first.
  float to = 0;      // The local x at which the slide ends.
  float duration = 1;
  float interval = 0;  // Before each slide.
  float delay = 0;     // Before the first pass.

 private:
  void WhenStarted() override { DOFlicker(); }
};

// Where a streak may shine on its target: the target's rectangle less these margins, which keep it off rounded ends.
struct StreakWindow {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// A slow light streak that crosses the target every few seconds, the first time once the target has settled.
SlideFlickerEffect& AddLightStreak(Node& target, const StreakWindow& window);
// The same across a kit pill button, between its round ends, so that it sinks with the button when pressed.
SlideFlickerEffect& AddLightStreak(Button& pill);

}  // namespace Lexivo
