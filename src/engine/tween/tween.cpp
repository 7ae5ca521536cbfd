/*
 * Keeps the list of running motions and steps it once a frame. Run adds a motion and returns a
 * Tween, a handle whose calls reach the motion through With. Adding a tween to a sequence moves
 * its motion out of the list, and from then on the sequence drives it. Killing only marks a
 * motion; UpdateTweens drops it after the pass.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/static.h"
#include "engine/tween/motion.h"

namespace engine {
namespace {

// Oldest first, so the newest tween of a property wins. Entries are only removed between steps, which lets callbacks
// start and kill tweens freely; one that joined a sequence leaves a null.
Static<std::vector<std::unique_ptr<Motion>>> running;

// Goes by index because a visit may start a tween and so reallocate the vector. The count is taken
// beforehand, so tweens started during a pass wait for the next one.
template <class Visit>
void ForEachRunning(Visit visit) {
  auto& motions = *running;
  for (std::size_t i = 0, count = motions.size(); i < count; ++i) {
    if (Motion* motion = motions[i].get(); motion && motion->IsActive()) visit(*motion);
  }
}

// A tween that is already a step is no longer in the list. It yields null, which
// SequenceMotion::Insert ignores.
std::unique_ptr<Motion> TakeFromRunning(const Ref<Motion>& wanted) {
  if (!wanted) return nullptr;
  for (auto motion = running->rbegin(); motion != running->rend(); ++motion) {
    if (motion->get() == wanted.get()) return std::move(*motion);
  }
  return nullptr;
}

template <class Kind = Motion, class Change>
Tween With(const Ref<Motion>& ref, Change change) {
  // The empty handle makes the rest of a call chain do nothing as well.
  if (!ref || !ref->IsActive()) return {};
  // Throws std::bad_cast when a sequence call such as Append is made on a plain tween.
  change(dynamic_cast<Kind&>(*ref));
  return Tween(*ref);
}

}  // namespace

Tween::Tween(Motion& motion) : motion_(motion) {}

Tween Tween::Ease(engine::Ease ease) const {
  return With(motion_, [&](Motion& motion) { motion.ease = ease; });
}

Tween Tween::Flashes(int count) const {
  return With(motion_, [&](Motion& motion) { motion.flashes = count; });
}

Tween Tween::Delay(float seconds) const {
  return With(motion_, [&](Motion& motion) { motion.delay = std::max(0.f, seconds); });
}

Tween Tween::Loops(int passes, Loop loop) const {
  return With(motion_, [&](Motion& motion) {
    // Any negative number means endless, and 0 counts as one pass.
    motion.passes = passes < 0 ? kForever : std::max(passes, 1);
    motion.loop = loop;
  });
}

Tween Tween::From() const {
  // Only a Change has ends to swap; sequences, paths and shakes inherit a Reverse that does
  // nothing.
  return With(motion_, [](Motion& motion) { motion.Reverse(); });
}

Tween Tween::OnStart(Action callback) const {
  return With(motion_, [&](Motion& motion) { motion.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const {
  return With(motion_, [&](Motion& motion) { motion.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
  return With(motion_, [&](Motion& motion) { motion.onComplete = std::move(callback); });
}

Tween Tween::Append(Tween step) const {
  return With<SequenceMotion>(motion_, [&](auto& sequence) { sequence.Append(TakeFromRunning(step.motion_)); });
}

Tween Tween::Join(Tween step) const {
  return With<SequenceMotion>(motion_, [&](auto& sequence) { sequence.Join(TakeFromRunning(step.motion_)); });
}

Tween Tween::Insert(float seconds, Tween step) const {
  return With<SequenceMotion>(motion_,
                              [&](auto& sequence) { sequence.Insert(seconds, TakeFromRunning(step.motion_)); });
}

Tween Tween::Wait(float seconds) const {
  return With<SequenceMotion>(motion_, [&](auto& sequence) { sequence.Wait(seconds); });
}

Tween Tween::Call(Action callback) const {
  return With<SequenceMotion>(motion_, [&](auto& sequence) { sequence.Call(std::move(callback)); });
}

bool Tween::IsActive() const { return motion_ && motion_->IsActive(); }

void Tween::Kill() const {
  if (IsActive()) motion_->Kill();
}

void Tween::Complete() const {
  if (IsActive()) motion_->Complete();
}

Tween Run(std::unique_ptr<Motion> motion) { return Tween(*running->emplace_back(std::move(motion))); }

Tween Sequence(Component& owner) { return Run(std::make_unique<SequenceMotion>(owner)); }

bool IsAnimating(const Object& target) {
  bool found = false;
  // Steps are not in the list themselves; their sequence answers for them through Affects.
  ForEachRunning([&](const Motion& motion) { found = found || motion.Affects(target.id()); });
  return found;
}

void KillTweens(const Object& target) {
  ForEachRunning([&](Motion& motion) {
    if (motion.Affects(target.id())) motion.Kill();
  });
}

void KillTweensOwnedBy(const Component& owner) {
  ForEachRunning([&](Motion& motion) {
    if (motion.IsOwnedBy(owner)) motion.Kill();
  });
}

void CompleteShakes(const Node& node) {
  ForEachRunning([&](Motion& motion) {
    if (motion.isShake && motion.Affects(node.id())) motion.Complete();
  });
}

void UpdateTweens(float seconds) {
  ForEachRunning([seconds](Motion& motion) {
    try {
      motion.Advance(seconds);
    } catch (...) {
      // A setter that throws would do so again in every frame.
      Console::ReportCurrentException();
      // Ends this motion alone; the pass goes on with the others.
      motion.Kill();
    }
  });
  // Safe for the indices only here, once the pass is over. It clears the nulls, the finished and
  // killed motions, and those whose owner or target is gone.
  std::erase_if(*running, [](const auto& motion) { return !motion || !motion->IsActive(); });
}

}  // namespace engine
