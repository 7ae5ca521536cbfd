#pragma once

#include "modes/snake/map/snake_game_map.h"

namespace Lexivo::Snake {

// The map, with the templates of all that falls down it. `field` is measured in the play field's units.
SnakeGameMap& AddMap(Node& field);

}  // namespace Lexivo::Snake
