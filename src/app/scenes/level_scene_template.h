/*
 * Declares the builder of the scene registered as "Level".
 */
#pragma once

#include "framework/prelude.h"

namespace Lexivo {

void BuildLevelScene(Node& scene);

}  // namespace Lexivo
