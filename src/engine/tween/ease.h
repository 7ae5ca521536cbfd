#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,   // Draws back before it sets off.
  OutBack,  // Overshoots and settles.
};

// How far a change has come when the fraction `t` of its time has passed. Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace engine
