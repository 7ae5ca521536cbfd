#pragma once

#include <string>

#include "driver/driver.h"

namespace Lexivo {

// The names of the scenes, the dialogs and the moments in them that are worth a picture. A game must be running.
std::vector<std::string> AllScreens();
// The save to launch on for the screen of that name.
Prefs::Values SaveFor(const std::string& name);
// Plays from that launch to the screen. Throws when the way is blocked.
void Reach(Driver& driver, const std::string& name);

}  // namespace Lexivo
