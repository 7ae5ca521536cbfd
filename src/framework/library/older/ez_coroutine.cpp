#include "framework/library/older/ez_coroutine.h"

namespace Lexivo {
namespace {

Ref<EzCoroutine> runner;

Routine WaitThenCall(float seconds, Action action) {
  co_await Seconds(seconds);
  if (action) action();
}

Routine WaitForEach(Yields yields) {
  for (const std::optional<Wait>& wait : yields) co_await wait.value_or(NextFrame());
}

}  // namespace

Job CoroutineExtension::WaitDoAction(Ref<Component> behaviour, Action action, float seconds) {
  if (!behaviour) return {};
  if (seconds > 0) return behaviour->Start(WaitThenCall(seconds, std::move(action)));
  if (action) action();
  return {};
}

Job CoroutineExtension::DoYields(Ref<Component> behaviour, Yields yields) {
  return behaviour ? behaviour->Start(WaitForEach(std::move(yields))) : Job();
}

EzCoroutine& EzCoroutine::instance() {
  if (!runner) runner = Build("EzCorutine", [](Node& root) { root.Add<EzCoroutine>(); }).Get<EzCoroutine>();
  return *runner;
}

Job EzCoroutine::Start(Routine routine) {
  EzCoroutine& self = instance();
  const Routine::Handle handle = routine.handle();
  const Job job = self.Component::Start(std::move(routine));
  std::erase_if(self.started_, [](const auto& entry) { return !entry.second.IsRunning(); });
  if (job.IsRunning()) self.started_[handle] = job;
  return job;
}

void EzCoroutine::Stop(Routine::Handle routine) {
  if (const auto entry = instance().started_.extract(routine)) entry.mapped().Stop();
}

void EzCoroutine::StopAll() { instance().StopRoutines(); }

Job EzCoroutine::WaitDoAction(Action action, float seconds) {
  return CoroutineExtension::WaitDoAction(instance(), std::move(action), seconds);
}

Job EzCoroutine::DoYields(Yields yields) { return CoroutineExtension::DoYields(instance(), std::move(yields)); }

void EzCoroutine::WhenCreated() {
  runner = this;
  node().KeepAcrossScenes();
}

}  // namespace Lexivo
