/*
 * Passes a component's requests on to the scheduler, for routines and timed calls, and to the
 * lifecycle, which sends the steps that a change of state calls for.
 */
#include "engine/scene/component.h"

#include <boost/core/demangle.hpp>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

namespace engine {

void Component::setEnabled(bool enabled) {
  // Setting the same value again sends no steps.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Lifecycle::Refresh(*this);
}

Job Component::Start(Routine routine) { return Scheduler::Start(*this, std::move(routine)); }
Job Component::After(double seconds, Action call) { return Scheduler::Call(*this, seconds, 0, std::move(call)); }

Job Component::Every(double firstSeconds, double periodSeconds, Action call) {
  return Scheduler::Call(*this, firstSeconds, periodSeconds, std::move(call));
}

void Component::StopRoutines() { Scheduler::StopRoutines(*this); }
void Component::CancelTimedCalls() { Scheduler::CancelCalls(*this); }
// Only queues it: the component stays usable until Lifecycle::RunDestructions.
void Component::Remove() { Lifecycle::DestroyLater(*this); }

std::string TypeName(const std::type_info& type) { return boost::core::demangle(type.name()); }

}  // namespace engine
