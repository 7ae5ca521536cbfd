#pragma once

#include "framework/prelude.h"

namespace Lexivo {

// What every scene starts with, so that these are created before their users: the game manager, unless an earlier
// scene has brought it, and the scene's pool hub.
void AddSceneBasics(Node& scene);

}  // namespace Lexivo
