#pragma once

#include "framework/prelude.h"

namespace Lexivo {

// Where the scene's toasts stand, when the middle of the screen is where the player is looking.
class ToastPlace : public Component {};

}  // namespace Lexivo
