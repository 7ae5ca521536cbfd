/*
 * Declares the builder of the scene registered as "Challenge".
 */
#pragma once

#include "framework/prelude.h"

namespace Lexivo {

void BuildChallengeScene(Node& scene);

}  // namespace Lexivo
