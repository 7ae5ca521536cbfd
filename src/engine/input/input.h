#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// The first finger, or the mouse while its button is down. Positions are screen points: pixels from the bottom left.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  // It ended without the finger lifting: the window lost focus, or an overlay took the input.
  bool interrupted = false;
};

// What the player did in this frame. A touch shows one phase a frame: a swipe that is quicker than that is spread over
// the following frames, so no phase is lost. Main thread only.
namespace Input {

std::optional<Touch> FirstTouch();
// Where the touch is or last was, or where the wheel last turned.
Vec2 PointerPosition();
bool BackPressed();
// UTF-8. Backspace arrives as '\b' and Enter as '\n'.
const std::string& TypedText();
// For a pointer handler: the touch in progress is its alone, as the press that closes a dialog is, and the scene that
// shows once the dialog has gone must not take it too. From this frame until the finger lifts, polling shows nothing
// of it; pointer events go on as before.
void ClaimTouch();

// For the window and the driver. What is fed shows from the next frame on.
void FeedDown(Vec2 screenPoint);
void FeedMove(Vec2 screenPoint);  // Ignored unless a touch is down.
void FeedUp();
void FeedInterruption();  // Ends the touch, if there is one, without a click.
void FeedBack();
void FeedText(std::string_view text);
void FeedWheel(float notches, Vec2 screenPoint);  // Positive is away from the player.

// For the frame loop: takes this frame's input and delivers its pointer events.
void BeginFrame();

}  // namespace Input

// While live, takes all input for its node's subtree, as another application in front of the game would: polling shows
// nothing, and only handlers at or below the node get pointer events. Of several, the one activated last holds.
class InputCapture : public Component {
 public:
  // The one that holds the input, or null.
  static InputCapture* Current();

  void WhenActivated() override;

  Event<> onBack;
};

}  // namespace engine
