/*
 * Declares the builder of the scene registered as "Crossy".
 */
#pragma once

#include "framework/prelude.h"

namespace Lexivo {

void BuildDailyScene(Node& scene);

}  // namespace Lexivo
