#pragma once

#include "driver/driver.h"

namespace Lexivo {

// A launch for each seed: a fresh install or a save from anywhere in the game, on one of several screens.
// The caller adds the data folder.
Driver::Options RandomLaunch(std::uint64_t seed);

// A player at the start of a chapter (from 1), who has had today's reward and has nothing waiting.
Driver::Options SettledLaunch(int chapter, int coins);

// The command line that makes the same launch.
std::string CommandLineOf(const Driver::Options& options);

}  // namespace Lexivo
