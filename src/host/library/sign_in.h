#pragma once

namespace host {

// The plug-in library's sign-in class. Any sign-in succeeds with a stand-in player, who stays until the game ends.
void DefineSignIn();

}  // namespace host
