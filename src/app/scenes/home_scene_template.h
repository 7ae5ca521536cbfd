/*
 * Declares the builder of the scene registered as "Home".
 */
#pragma once

#include "framework/prelude.h"

namespace Lexivo {

void BuildHomeScene(Node& scene);

}  // namespace Lexivo
