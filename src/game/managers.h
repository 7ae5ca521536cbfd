#pragma once

// GameManager with the shared managers that most of the game talks to. For .cpp files.

#include "game/audio/game_music.h"
#include "game/audio/game_sound.h"
#include "game/dialog/game_diglog.h"
#include "game/levels/game_level.h"
#include "game/manager/game_config.h"
#include "game/manager/game_manager.h"
#include "game/manager/game_status.h"
#include "game/player/player_data.h"
#include "game/scene/game_scene.h"
#include "game/toast/game_message.h"
