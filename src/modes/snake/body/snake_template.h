#pragma once

#include "modes/snake/body/snake.h"

namespace Lexivo::Snake {

// The snake, in the lower part of `field`, which is measured in the play field's units.
Snake& AddSnake(Node& field);

}  // namespace Lexivo::Snake
