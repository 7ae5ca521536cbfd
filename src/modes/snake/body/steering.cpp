/*
 * Turns a finger's drag into a target for the snake's head, and slows and restores the map's fall
 * speed around a hit.
 */
#include "modes/snake/body/steering.h"

#include "engine/input/input.h"
#include "modes/snake/body/snake.h"
#include "modes/snake/map/snake_game_map.h"
#include "modes/snake/screen_adapt.h"
#include "modes/snake/snake_controller.h"

namespace Lexivo::Snake {

void TouchListening::EachFrame() {
  const SnakeController& controller = Controller();
  const std::optional<Touch> touch = Input::FirstTouch();
  const bool wasFollowing = std::exchange(isFollowing_, touch && !controller.isPaused);
  if (!isFollowing_) return;

  CurTouchPos = touch->position;
  // A finger that came down during a pause counts from where it is now, or the head would leap.
  if (touch->phase == TouchPhase::Began || !wasFollowing) {
    TouchDownPos = CurTouchPos;
    HeadDownPos = controller.snake->GetHeadLocalPos();
  } else if (touch->phase == TouchPhase::Moved) {
    // Screen distance becomes field distance: at a rate of 0.5, a drag of 50 moves the target by
    // 100.
    const float dragged = (CurTouchPos.x - TouchDownPos.x) / controller.screenAdapt->screenWidthRate();
    controller.snake->MoveTo(HeadDownPos.x + dragged);
  }
}

MoveSpeed& MoveSpeed::instance() {
  if (!instance_) Build("MoveSpeed", [](Node& root) { root.Add<MoveSpeed>(); });
  return *instance_;
}

void MoveSpeed::WhenCreated() {
  instance_ = this;
  // Taken once, so the first use must come while the map still falls at its normal speed.
  fallOffNormalSpeed_ = Controller().map->fallOffSpeed;
}

void MoveSpeed::Slow() {
  // A second hit starts the wait afresh; otherwise the first hit's timer would end it early.
  slowing_.Stop();
  Controller().map->fallOffSpeed = fallOffSlowSpeed;
  slowing_ = After(slowTime, [this] { Normal(); });
}

void MoveSpeed::Normal() {
  slowing_.Stop();
  Controller().map->fallOffSpeed = fallOffNormalSpeed_;
}

}  // namespace Lexivo::Snake
