#pragma once

#include "engine/core/event.h"

// Raised around every frame that a Driver runs, so that a measurement can leave out what the player does between
// frames. Subscriptions may be made before the launch, and end with the game.
namespace Lexivo::FrameHooks {

engine::Event<>& OnBegin();
engine::Event<>& OnEnd();

}  // namespace Lexivo::FrameHooks
