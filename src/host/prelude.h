#pragma once

#include "engine/app/application.h"
#include "engine/bridge/bridge.h"
#include "engine/core/static.h"

// The names that all of the host uses. Not for host.h, which other layers include.
namespace host {

using namespace engine;
using Bridge::Args;
using Bridge::Value;

// For a call that asks nothing of a desktop.
inline void Ignore(const Args&) {}

}  // namespace host
