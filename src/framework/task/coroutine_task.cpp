#include "framework/task/coroutine_task.h"

#include <algorithm>

#include "framework/task/coroutine_task_manager.h"

namespace BaseFramework {
namespace {

Routine WaitFor(Wait wait) { co_await wait; }

Routine OrOneFrame(Routine routine) { return routine.handle() ? std::move(routine) : WaitFor(NextFrame()); }

Routine InTurn(std::vector<Routine> routines) {
  if (routines.empty()) co_await NextFrame();
  for (Routine& routine : routines) {
    const Routine next = OrOneFrame(std::move(routine));
    co_await next;
  }
}

Routine Until(std::function<bool()> holds) {
  while (!holds()) co_await NextFrame();
}

template <class Waits>
std::shared_ptr<CoroutineTask> WaitThenDo(Component& host, Waits waits, Actions actions) {
  auto task = TaskHelper::Create<CoroutineTask>();
  task->SetRunner(host).Delay(std::move(waits)).Do(std::move(actions)).Execute();
  return task;
}

}  // namespace

void CoroutineTaskStream::Set(Routine wait) {
  streamType = StreamType::Wait;
  enumerator = std::move(wait);
}

void CoroutineTaskStream::Set(Action call) {
  streamType = StreamType::Action;
  action = std::move(call);
}

void CoroutineTaskStream::OnRecycle() {
  enumerator = Routine();
  action = nullptr;
}

CoroutineTask& CoroutineTask::SetRunner(Ref<Component> host) {
  behaviour_ = host;
  return *this;
}

CoroutineTask& CoroutineTask::SetMin(float seconds) {
  min_ = seconds;
  return *this;
}

CoroutineTask& CoroutineTask::Delay(Routine enumerator) {
  AddStream().Set(std::move(enumerator));
  return *this;
}

CoroutineTask& CoroutineTask::Delay(std::vector<Routine> enumerators) { return Delay(InTurn(std::move(enumerators))); }

CoroutineTask& CoroutineTask::Delay(engine::Wait wait) { return Delay(WaitFor(wait)); }

CoroutineTask& CoroutineTask::Delay(const std::vector<engine::Wait>& waits) {
  std::vector<Routine> routines;
  for (const engine::Wait wait : waits) routines.push_back(WaitFor(wait));
  return Delay(std::move(routines));
}

CoroutineTask& CoroutineTask::Delay(float delay) { return Delay(Seconds(std::max(delay, 0.f))); }

CoroutineTask& CoroutineTask::Delay(const std::vector<float>& delays) {
  std::vector<engine::Wait> waits;
  for (const float delay : delays) waits.push_back(Seconds(std::max(delay, 0.f)));
  return Delay(waits);
}

CoroutineTask& CoroutineTask::Delay(std::function<bool()> waitTrue) {
  return Delay(waitTrue ? Until(std::move(waitTrue)) : Routine());
}

CoroutineTask& CoroutineTask::Next(Action action) {
  AddStream().Set(std::move(action));
  return *this;
}

CoroutineTask& CoroutineTask::Do(Actions actions) {
  for (Action& action : actions) Next(std::move(action));
  return *this;
}

CoroutineTask& CoroutineTask::Execute() {
  auto* manager = CoroutineTaskManager::instance();
  return manager ? manager->Execute(*this) : *this;
}

void CoroutineTask::OnRecycle() {
  Task::OnRecycle();
  ++life_;
  std::exchange(routine_, {}).Stop();
  behaviour_ = nullptr;
  min_ = 0;
  for (const auto& stream : std::exchange(streams_, {})) stream->Dispose();
  if (auto* manager = CoroutineTaskManager::instance()) manager->Forget(*this);
}

CoroutineTask& CoroutineTask::ExecuteInternal() {
  if (status() != TaskStatus::Unexecuted) return *this;
  const auto keepAlive = shared_from_this();
  const int life = life_;
  Start();
  if (!behaviour_ || !behaviour_->isLive()) return *this;
  const Job routine = behaviour_->Start(DoCoroutine(keepAlive));
  if (life == life_) routine_ = routine;
  return *this;
}

CoroutineTaskStream& CoroutineTask::AddStream() {
  return *streams_.emplace_back(TaskHelper::Create<CoroutineTaskStream>());
}

Routine CoroutineTask::DoCoroutine([[maybe_unused]] std::shared_ptr<CoroutineTask> keepAlive) {
  const int life = life_;
  const double started = Clock::RealTime();
  if (streams_.empty()) co_await Seconds(min_);
  // Each step is taken out of its stream first, because it may cancel the task and so recycle the stream.
  for (size_t i = 0; life == life_ && i < streams_.size(); ++i) {
    if (streams_[i]->streamType == CoroutineTaskStream::StreamType::Wait) {
      const Routine wait = OrOneFrame(std::move(streams_[i]->enumerator));
      co_await wait;
    } else if (const Action action = std::exchange(streams_[i]->action, nullptr)) {
      action();
    }
  }
  while (life == life_ && Clock::RealTime() - started < min_) co_await NextFrame();
  if (life == life_) Finish();
}

namespace CoroutineTaskExtension {

std::shared_ptr<CoroutineTask> Delay(Component& host, float seconds, Actions actions) {
  auto task = WaitThenDo(host, seconds, std::move(actions));
  task->Name(fmt::format("{}-delay-{}", host.node().name(), seconds));
  return task;
}

std::shared_ptr<CoroutineTask> Delay(Component& host, std::function<bool()> waitTrue, Actions actions) {
  return WaitThenDo(host, std::move(waitTrue), std::move(actions));
}

std::shared_ptr<CoroutineTask> ExecuteTask(Component& host, Routine enumerator, Actions actions) {
  return WaitThenDo(host, std::move(enumerator), std::move(actions));
}

std::shared_ptr<CoroutineTask> ExecuteTask(Component& host, Wait wait, Actions actions) {
  return WaitThenDo(host, wait, std::move(actions));
}

}  // namespace CoroutineTaskExtension
}  // namespace BaseFramework
