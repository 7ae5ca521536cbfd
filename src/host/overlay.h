#pragma once

#include <string>

#include "engine/scene/template.h"
#include "host/prelude.h"

namespace host {

// The order of the host's cards among themselves. All are in front of the game.
enum class Depth { Banner, FullScreenAd, Store };

// Builds a kit Screen as a top-level node that outlives scene switches.
Node& ShowOverlay(std::string name, Depth depth, const Builder& build);

// Takes an overlay off the screen at once, so that nothing on it can be pressed a second time.
void CloseOverlay(Node& overlay);

}  // namespace host
