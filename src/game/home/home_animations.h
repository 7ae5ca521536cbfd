#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Lexivo {

// Two books that hop, one after the other, for ever.
class TitleBookAnimation : public Component {
 public:
  void Play();

  Ref<Node> book1;
  Ref<Node> book2;
  float offsetY = 28;
  float scaleTo = 1.1f;
  float duration = 0.25f;  // Seconds, of the way up.
  float delay = 0.3f;      // Seconds.

 private:
  void WhenStarted() override { Play(); }
  void TakeTurns(Tween first, Tween second);
};

// A gift box that rises, rattles and sinks again, for ever. It rests at the local height kRestHeight.
class BoxAnimation : public Component {
 public:
  static constexpr float kRestHeight = 60;
  static constexpr float kRaisedHeight = 90;

  void DoAnimation();

 private:
  void WhenStarted() override { DoAnimation(); }
};

}  // namespace Lexivo
