#pragma once

#include "framework/prelude.h"

namespace Lexivo {

// The scene "Game", in which a main level is played.
void BuildLevelPlayScene(Node& scene);

}  // namespace Lexivo
