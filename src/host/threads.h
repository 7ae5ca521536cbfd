#pragma once

#include <string>

#include "host/prelude.h"

namespace host {

// Adds the kept node that runs what OnMainThread is given.
void StartMainThreadQueue();

// Runs `action` in a coming frame, where it may touch the scene. From any thread.
void OnMainThread(Action action);

// Calls a method of one of the game's listeners later, in order, on the host's own thread. A null listener hears
// nothing.
void CallBack(Value listener, std::string method, Bridge::List arguments = {});

}  // namespace host
