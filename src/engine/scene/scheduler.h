#pragma once

#include "engine/scene/component.h"

// Runs routines and timed calls. Game code reaches it through Component.
namespace engine::Scheduler {

Job Start(Component& owner, Routine routine);
// A period of 0 or less calls once.
Job Call(const Object& owner, double firstSeconds, double periodSeconds, Action call);
void StopRoutines(const Object& owner);
void CancelCalls(const Object& owner);

// The frame's two steps.
void RunDue();
void RunEndOfFrame();
// Frees the jobs that have ended or lost their owners.
void Sweep();

}  // namespace engine::Scheduler
