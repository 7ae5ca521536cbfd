// What the challenge, the quiz and the snake game share: their place in a list of levels, and the way back out.
#pragma once

#include <vector>

#include "engine/scene/routine.h"

namespace Lexivo {

// Null when a stored position names no level.
template <class Level>
const Level* LevelAt(const std::vector<Level>& levels, int position) {
  return position >= 0 && position < std::ssize(levels) ? &levels[position] : nullptr;
}

// Whether the mode was entered from a level of the main game. It then returns there after a single round.
bool CameFromALevel();
// Back to that level, or else home.
void LeaveSideMode();
// Runs `leave` once the curtain has brought this scene; until then no other scene can be loaded.
engine::Routine LeaveOnceOpen(engine::Action leave);

}  // namespace Lexivo
