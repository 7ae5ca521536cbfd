/*
 * Runs coroutines and timed calls as entries in one list, each tied to an owner object. Start runs
 * a routine up to its first wait, and Wait::await_suspend records on the running entry where and
 * when to go on. RunDue and RunEndOfFrame then resume or fire what is due. Stopping a job merely
 * marks its entry as ended; Sweep frees it later, so a job can stop itself while it runs.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/static.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Sixty frames of 1/60 s must count as a second, whichever way they were rounded.
constexpr double kTolerance = 1e-5;

struct Entry {
  std::uint64_t id = 0;
  ObjectId owner;
  Wait::Kind kind = Wait::Kind::GameTime;
  double due = 0;
  std::int64_t waitingSinceFrame = 0;
  bool ended = false;

  // A routine, and the innermost routine that it is waiting in.
  Routine routine;
  std::coroutine_handle<> waiting;
  // Or a timed call.
  Action call;
  double period = 0;

  // An entry also stops counting as running once its owner no longer resolves.
  bool IsRunning() const { return !ended && detail::Resolve(owner); }
};

struct State {
  // Held by pointer, so a reference to an entry stays valid when a job starts another and the
  // vector grows.
  std::vector<std::unique_ptr<Entry>> entries;  // By rising id.
  std::uint64_t lastId = 0;
  // The entry whose routine is being resumed, which is how a Wait finds the entry it belongs to.
  Entry* running = nullptr;
};
Static<State> state;

Entry& NewEntry(const Object& owner) {
  Entry& entry = *state->entries.emplace_back(std::make_unique<Entry>());
  entry.id = ++state->lastId;
  entry.owner = owner.id();
  return entry;
}

Entry* FindEntry(std::uint64_t id) {
  auto& entries = state->entries;
  const auto found = std::lower_bound(entries.begin(), entries.end(), id,
                                      [](const auto& entry, std::uint64_t wanted) { return entry->id < wanted; });
  return found != entries.end() && (*found)->id == id ? found->get() : nullptr;
}

void Schedule(Entry& entry, Wait wait) {
  entry.kind = wait.kind;
  entry.due = Clock::Time() + wait.seconds;
  entry.waitingSinceFrame = Clock::FrameCount();
}

bool IsDue(const Entry& entry) {
  // The frame test makes even a wait of 0 s last into a later frame.
  return entry.kind != Wait::Kind::EndOfFrame && entry.waitingSinceFrame < Clock::FrameCount() &&
         Clock::Time() + kTolerance >= entry.due;
}

void Resume(Entry& entry) {
  // A routine may start another while it runs, so the outer entry is put back afterwards.
  Entry* outer = std::exchange(state->running, &entry);
  entry.waiting.resume();
  state->running = outer;
  // An inner routine that ends passes control to its caller within the same resume, so only the
  // outermost one is tested here.
  if (!entry.routine.handle().done()) return;
  entry.ended = true;
  // Rethrows what the routine threw, inside Guarded.
  Guarded([&] { entry.routine.await_resume(); });
}

void Fire(Entry& entry) {
  entry.ended = entry.period <= 0;
  // Counting from the due time avoids drift: with a period of 1 and due at 5, firing at 5.02 sets
  // 6. Firing at 9 sets 9, so missed periods shrink to one more call on a later pass.
  entry.due = std::max(entry.due + entry.period, Clock::Time());
  Guarded(entry.call);
}

// Jobs started on the way wait for the next pass.
template <class Predicate>
void RunWhere(Predicate isDue) {
  const std::size_t count = state->entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *state->entries[i];
    if (!entry.IsRunning() || !isDue(entry)) continue;
    entry.call ? Fire(entry) : Resume(entry);
  }
}

void EndJobsOf(const Object& owner, bool calls) {
  for (const auto& entry : state->entries) {
    if (entry->owner == owner.id() && static_cast<bool>(entry->call) == calls) entry->ended = true;
  }
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  state->running->waiting = waiting;
  Schedule(*state->running, *this);
}

bool Job::IsRunning() const {
  const Entry* entry = FindEntry(id_);
  return entry && entry->IsRunning();
}

void Job::Stop() const {
  if (Entry* entry = FindEntry(id_)) entry->ended = true;
}

Job Scheduler::Start(Component& owner, Routine routine) {
  // The empty Job has id 0, which matches no entry because ids start at 1.
  if (!routine.handle() || !owner.node().activeInTree()) return {};
  Entry& entry = NewEntry(owner);
  entry.waiting = routine.handle();
  entry.routine = std::move(routine);
  Resume(entry);
  return Job(entry.id);
}

Job Scheduler::Call(const Object& owner, double firstSeconds, double periodSeconds, Action call) {
  if (!call) return {};
  Entry& entry = NewEntry(owner);
  entry.call = std::move(call);
  entry.period = periodSeconds;
  Schedule(entry, Seconds(firstSeconds));
  return Job(entry.id);
}

void Scheduler::StopRoutines(const Object& owner) { EndJobsOf(owner, false); }
void Scheduler::CancelCalls(const Object& owner) { EndJobsOf(owner, true); }

void Scheduler::RunDue() { RunWhere(IsDue); }

void Scheduler::RunEndOfFrame() {
  RunWhere([](const Entry& entry) { return entry.kind == Wait::Kind::EndOfFrame; });
}

void Scheduler::Sweep() {
  // What a job holds is freed first, because a destructor there may look jobs up or start new ones.
  for (std::size_t i = 0; i < state->entries.size(); ++i) {
    Entry& entry = *state->entries[i];
    if (entry.IsRunning()) continue;
    // The assignment swaps, so the temporary takes the coroutine and destroys it at the end of
    // this statement.
    entry.routine = {};
    entry.call = nullptr;
  }
  // Entries added by destructors in the loop above still hold a call or a routine, so they are
  // kept.
  std::erase_if(state->entries, [](const auto& entry) { return !entry->call && !entry->routine.handle(); });
}

}  // namespace engine
