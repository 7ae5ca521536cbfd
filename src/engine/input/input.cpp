/*
 * Turns input that arrives at any moment into one steady state per frame. The Feed functions only
 * fill the backlog; BeginFrame moves a share of it into the frame, which the polling functions
 * read. Keys go before the touch, so a back press that closes an overlay already counts when the
 * touch checks who holds the input. A touch remembers the capture it began under, and a change of
 * holder ends it.
 */
#include "engine/input/input.h"

#include <deque>
#include <utility>

#include "engine/core/static.h"
#include "engine/input/pointer.h"

namespace engine {
namespace {

// What has been fed and not yet shown to a frame.
struct Backlog {
  std::deque<Touch> touches;
  std::optional<Vec2> finger;  // Set while down.
  int backPresses = 0;
  std::string text;
  float wheel = 0;
  Vec2 wheelPosition{0};
};

struct Frame {
  std::optional<Touch> touch;
  ObjectId touchCapture;  // What held the input when the touch began.
  bool touchClaimed = false;
  Vec2 pointer{0};
  bool back = false;
  std::string text;
};

Static<Backlog> backlog;
Static<Frame> frame;
Static<std::vector<Ref<InputCapture>>> captures;

// With no capture this is the empty id, the same value that a touch begun without one keeps.
ObjectId CaptureId() { return Ref<InputCapture>(InputCapture::Current()).id(); }

void EndTouch(bool interrupted) {
  // Emptying `finger` makes the end count once: a FeedUp after an interruption adds nothing.
  if (const auto finger = std::exchange(backlog->finger, std::nullopt)) {
    backlog->touches.push_back({TouchPhase::Ended, *finger, interrupted});
  }
}

std::optional<Touch> NextTouch() {
  auto& waiting = backlog->touches;
  const bool isDown = frame->touch && frame->touch->phase != TouchPhase::Ended;
  // The end is made up here and the queue left alone; the next frame, no longer down, discards
  // what remains of the old touch.
  if (isDown && frame->touchCapture != CaptureId()) return Touch{TouchPhase::Ended, frame->touch->position, true};
  // The rest of a touch that was taken away belongs to nobody.
  while (!isDown && !waiting.empty() && waiting.front().phase != TouchPhase::Began) waiting.pop_front();
  // A resting finger still shows as a touch in each frame, though nothing was fed for it.
  if (waiting.empty())
    return isDown ? std::optional(Touch{TouchPhase::Stationary, frame->touch->position}) : std::nullopt;
  const Touch next = waiting.front();
  waiting.pop_front();
  return next;
}

void TakeTouch() {
  frame->touch = NextTouch();
  if (!frame->touch) return;
  if (frame->touch->phase == TouchPhase::Began) {
    // Both are set before delivery, because a handler of this very press may open a capture or
    // claim the touch.
    frame->touchCapture = CaptureId();
    frame->touchClaimed = false;
  }
  frame->pointer = frame->touch->position;
  DeliverTouch(*frame->touch);
}

void TakeKeys() {
  InputCapture* capture = InputCapture::Current();
  const bool back = backlog->backPresses > 0;
  // One press a frame: two that are fed together show in two successive frames.
  if (back) --backlog->backPresses;
  frame->back = back && !capture;
  frame->text.clear();
  if (!capture) frame->text = backlog->text;
  // Text typed under a capture is dropped, not saved for when the capture ends.
  backlog->text.clear();
  // Raised last, when the frame's keys are settled, since a listener may close or destroy the
  // capture.
  if (back && capture) capture->onBack();
}

void TakeWheel() {
  const float notches = std::exchange(backlog->wheel, 0.f);
  // Turns that cancel out, such as 1 and -1 between two frames, deliver nothing.
  if (notches == 0) return;
  if (!frame->touch) frame->pointer = backlog->wheelPosition;
  DeliverWheel(notches, backlog->wheelPosition);
}

}  // namespace

std::optional<Touch> Input::FirstTouch() {
  // A touch begun under a capture stays hidden to its end, even if the capture goes away first.
  return frame->touchCapture == ObjectId{} && !frame->touchClaimed ? frame->touch : std::nullopt;
}
Vec2 Input::PointerPosition() { return frame->pointer; }
bool Input::BackPressed() { return frame->back; }
const std::string& Input::TypedText() { return frame->text; }

void Input::ClaimTouch() { frame->touchClaimed = true; }

void Input::FeedDown(Vec2 screenPoint) {
  // A second press without a release between them ends the first touch as interrupted, so each
  // Began follows an Ended.
  FeedInterruption();
  backlog->finger = screenPoint;
  backlog->touches.push_back({TouchPhase::Began, screenPoint});
}

void Input::FeedMove(Vec2 screenPoint) {
  if (!backlog->finger || *backlog->finger == screenPoint) return;
  backlog->finger = screenPoint;
  // A mouse reports far more often than frames run; only its latest place counts, or the touch would lag behind.
  auto& waiting = backlog->touches;
  // Only a move at the very end of the queue is replaced, so a Began is never lost: Began, Moved
  // to A, Moved to B becomes Began, Moved to B.
  if (!waiting.empty() && waiting.back().phase == TouchPhase::Moved) waiting.pop_back();
  waiting.push_back({TouchPhase::Moved, screenPoint});
}

void Input::FeedUp() { EndTouch(false); }
void Input::FeedInterruption() { EndTouch(true); }
void Input::FeedBack() { ++backlog->backPresses; }
void Input::FeedText(std::string_view text) { backlog->text += text; }

void Input::FeedWheel(float notches, Vec2 screenPoint) {
  backlog->wheel += notches;
  backlog->wheelPosition = screenPoint;
}

void Input::BeginFrame() {
  TakeKeys();
  TakeTouch();
  TakeWheel();
}

InputCapture* InputCapture::Current() {
  // Dropping dead and inactive captures first lets the input fall back to the newest one still
  // live. One that is dropped returns only by being activated again.
  std::erase_if(*captures, [](const Ref<InputCapture>& capture) { return !capture || !capture->isLive(); });
  return captures->empty() ? nullptr : captures->back().get();
}

void InputCapture::WhenActivated() { captures->push_back(this); }

}  // namespace engine
