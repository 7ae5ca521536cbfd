#pragma once

#include <memory>

#include "engine/app/application.h"

namespace Lexivo {

std::string Version();

// Starts the engine and the host, with the game's first scene due in the first frame. The options' identifier and
// version are filled in here. Throws std::runtime_error, with a line for the user, when the game cannot start.
std::unique_ptr<engine::Application> Launch(engine::LaunchOptions options);

}  // namespace Lexivo
