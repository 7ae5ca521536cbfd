/*
 * Scrolls by shifting the content's anchored position, where offset 0 is the top and range() the
 * bottom. In a drag the finger sets the offset and EachFrame tracks its speed; after release Coast
 * spends that speed, and Glide then returns content left beyond an end. The wheel only sets a
 * target for Glide. The scrollbar keeps no position of its own: it reads and sets the view's
 * normalised one.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 180;
constexpr float kRestSpeed = 10;        // Units a second.
constexpr float kRestDistance = 0.25f;  // Units.
constexpr float kLongestStretch = 240;  // How far the content can be pulled past its ends.
constexpr float kShortestHandle = 0.08f;

// Rates of exponential approach, per second.
constexpr float kFriction = 2.2f;
constexpr float kFrictionPastEnd = 30;
constexpr float kGlideRate = 14;
constexpr float kVelocityTracking = 25;

// The share of a distance that is left after approaching for this long.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

// Gives way less and less, like a rubber band.
float Stretched(float pull) { return kLongestStretch * pull / (std::abs(pull) + 2 * kLongestStretch); }

}  // namespace

float ScrollView::offset() const {
  return content->localPosition().y + content->rect().max.y - viewport().rect().max.y;
}

float ScrollView::range() const { return std::max(0.f, content->size().y - viewport().size().y); }

float ScrollView::normalizedPosition() const { return range() > 0 ? 1 - Clamped(offset()) / range() : 1; }

void ScrollView::setNormalizedPosition(float position) {
  StopMovement();
  MoveTo(Clamped((1 - position) * range()));
}

void ScrollView::GlideTo(float offset) {
  // EachFrame prefers coasting to gliding, so leftover speed would hold up the glide.
  velocity_ = 0;
  glideTarget_ = Clamped(offset);
}

void ScrollView::StopMovement() {
  velocity_ = 0;
  glideTarget_.reset();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  StopMovement();
  dragging_ = true;
  previousOffset_ = offset();
  grip_ = offset() - event.PositionIn(viewport()).y;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float wanted = grip_ + event.PositionIn(viewport()).y;
  // Within the range the second term is 0. Beyond an end, a pull of 480 shows as 240 * 480 / 960 =
  // 120, and no pull reaches 240.
  MoveTo(Clamped(wanted) + Stretched(wanted - Clamped(wanted)));
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnScroll(const PointerEvent& event) {
  // Counting from the pending target lets quick notches add up: two from the top aim at 360, even
  // if the content has barely moved.
  if (!dragging_) GlideTo(glideTarget_.value_or(offset()) - event.wheel * kUnitsPerNotch);
}

void ScrollView::EachFrame() {
  const float seconds = Clock::DeltaTime();
  if (!content || seconds <= 0) return;
  if (dragging_) {
    // Smoothed, so that one uneven frame does not decide the speed at release; at 60 frames a
    // second a new reading counts for about a third.
    velocity_ = std::lerp((offset() - previousOffset_) / seconds, velocity_, Remaining(kVelocityTracking, seconds));
    previousOffset_ = offset();
  } else if (velocity_ != 0) {
    Coast(seconds);
  } else if (glideTarget_ || std::abs(offset() - Clamped(offset())) > kRestDistance) {
    Glide(seconds);
  }
}

void ScrollView::WhenDeactivated() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::MoveTo(float to) {
  content->setAnchoredPosition(content->anchoredPosition() + Vec2(0, to - offset()));
}

float ScrollView::Clamped(float offset) const { return std::clamp(offset, 0.f, range()); }

// Without a target this is the way back from beyond an end.
void ScrollView::Glide(float seconds) {
  // Clamped again, because the range may have changed since GlideTo.
  const float target = Clamped(glideTarget_.value_or(offset()));
  const float next = std::lerp(target, offset(), Remaining(kGlideRate, seconds));
  const bool arrived = std::abs(next - target) <= kRestDistance;
  MoveTo(arrived ? target : next);
  if (arrived) glideTarget_.reset();
}

void ScrollView::Coast(float seconds) {
  velocity_ *= Remaining(offset() == Clamped(offset()) ? kFriction : kFrictionPastEnd, seconds);
  MoveTo(std::clamp(offset() + velocity_ * seconds, -kLongestStretch, range() + kLongestStretch));
  // A finger put down catches the list.
  const auto touch = Input::FirstTouch();
  // Exactly 0, since EachFrame goes on coasting until then; the next frame can glide back from
  // beyond an end.
  if (std::abs(velocity_) < kRestSpeed || (touch && touch->phase == TouchPhase::Began)) velocity_ = 0;
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  const float length = HandleLength();
  grip_ = HeightOf(event) - value() * (1 - length);
  // A press off the handle takes hold of its middle, so OnDrag brings it under the finger as far
  // as the track allows.
  if (grip_ < 0 || grip_ > length) grip_ = length / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  // Undoes the sum in OnPointerDown: with a handle of 0.2, a finger at 0.45 and a grip of 0.05,
  // the value is 0.4 / 0.8 = 0.5.
  if (const float travel = 1 - HandleLength(); travel > 0) setValue((HeightOf(event) - grip_) / travel);
}

void Scrollbar::EachFrame() {
  if (!view || !handle) return;
  const float length = HandleLength();
  const Vec2 min{handle->anchorMin().x, value() * (1 - length)};
  const Vec2 max{handle->anchorMax().x, min.y + length};
  handle->setActive(length < 1);
  if (min != handle->anchorMin() || max != handle->anchorMax()) handle->setAnchors(min, max);
}

float Scrollbar::HandleLength() const {
  if (view->range() <= 0) return 1;
  return std::max(kShortestHandle, view->viewport().size().y / view->content->size().y);
}

float Scrollbar::HeightOf(const PointerEvent& event) const {
  const Node& track = *handle->parent();
  return (event.PositionIn(track).y - track.rect().min.y) / std::max(track.size().y, 1.f);
}

}  // namespace engine
