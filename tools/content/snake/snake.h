#pragma once

#include "content/common/inputs.h"
#include "content/common/source.h"

namespace content {

// The snake's levels, from snake.txt and snake_words.txt.
Json BuildSnake(const Inputs& inputs);

}  // namespace content
