#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace engine::gl {

// Added to the level of detail of every picture, so that sampling leans to the larger of two levels, which keeps
// sprites crisp.
inline constexpr float kLevelBias = -0.45f;

enum class Program {
  Any,  // Draws a whole batch. The next three each draw one kind of quad, from texture unit 0.
  Plain,
  Picture,
  Field,
  UnionShape,  // Writes as alpha how much of the background stays visible.
  UnionColor,
  Count,
};

// The shader programs, each built on first use. They end with their context.
class Programs {
 public:
  // `worldToClip` scales the world to the viewport's -1 to 1.
  void Use(Program program, Vec2 worldToClip);

 private:
  struct Built {
    unsigned id = 0;
    Vec2 worldToClip{0};
  };

  std::array<Built, static_cast<int>(Program::Count)> built_;
};

}  // namespace engine::gl
