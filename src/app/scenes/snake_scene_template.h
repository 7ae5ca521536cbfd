/*
 * Declares the builder of the scene registered as "Snake".
 */
#pragma once

#include "framework/prelude.h"

namespace Lexivo::Snake {

void BuildSnakeScene(Node& scene);

}  // namespace Lexivo::Snake
