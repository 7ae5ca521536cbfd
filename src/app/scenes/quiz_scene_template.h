/*
 * Declares the builder of the scene registered as "Quiz".
 */
#pragma once

#include "framework/prelude.h"

namespace Lexivo {

void BuildQuizScene(Node& scene);

}  // namespace Lexivo
