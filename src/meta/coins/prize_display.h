#pragma once

#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "framework/prelude.h"

namespace Lexivo {

// Fills `slot`, an empty node on paper, with a prize that sparkles when it appears: a picture in rays of light, and
// under it the label that is returned. It reaches 260 above the slot and 330 below.
Label& AddPrizeDisplay(Node& slot, std::string_view sprite, std::string amount);

}  // namespace Lexivo
