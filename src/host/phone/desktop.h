#pragma once

#include <string>

namespace host {

// Shows a web, mail, store or file link, or a file by its absolute path, in the desktop's program for it, and notes it
// in the journal "opened". Anything else is refused with a warning. On a simulated clock it is only noted.
// Main thread only.
void OpenOnDesktop(const std::string& target);

// Starts the desktop's handler with `target` as its one argument, without a shell and without waiting for it.
// False when there is no handler.
bool StartDesktopHandler(const std::string& target);

}  // namespace host
