#pragma once

#include "framework/prelude.h"

namespace Lexivo::Snake {

// Steers the snake by how far the finger has moved sideways since it came down, anywhere on the screen.
class TouchListening : public Component {
 public:
  Vec2 CurTouchPos{0};  // This and the next are screen points.
  Vec2 TouchDownPos{0};
  Vec2 HeadDownPos{0};

 private:
  void EachFrame() override;

  bool isFollowing_ = false;
};

// Slows the map for a moment after each hit.
class MoveSpeed : public Component {
 public:
  // The scene's own, made on first use.
  static MoveSpeed& instance();

  void Slow();
  void Normal();

  float slowTime = 0.15f;  // Seconds.
  float fallOffSlowSpeed = 0;

 private:
  void WhenCreated() override;

  static inline Ref<MoveSpeed> instance_;
  float fallOffNormalSpeed_ = 0;
  Job slowing_;
};

}  // namespace Lexivo::Snake
