#include "engine/tween/motion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
// Frame times that add up to a duration but for rounding must not cost another frame.
constexpr double kRounding = 1e-5;

float Flash(int strokes, float t) { return 1 - std::abs(1 - std::fmod(t * static_cast<float>(strokes), 2.f)); }

// A step that is only there for its callback.
class Moment final : public Motion {
 public:
  explicit Moment(const Component& owner) : Motion(owner, owner, owner.node(), 0) {}
  bool Affects(ObjectId) const override { return false; }

 private:
  void Show(float) override {}
};

}  // namespace

Motion::Motion(const Component& owner, const Object& target, const Node& node, float seconds)
    : passSeconds_(std::max(0.f, seconds)), owner_(owner.id()), target_(target.id()), node_(node.id()) {}

double Motion::Length() const {
  if (passSeconds_ == 0) return delay;
  return passes == kForever ? kNever : delay + passSeconds_ * passes;
}

void Motion::Advance(float seconds) {
  clock_ += seconds;
  Seek(clock_);
}

void Motion::Complete() {
  if (passes != kForever) return Seek(kNever);
  if (begun_) Show(0);
  Kill();
}

void Motion::Seek(double time) {
  if (!IsActive()) return;
  if (time + kRounding < delay) {
    if (std::exchange(shownTime_, -1) >= 0) Show(0), Rewind();
    pass_ = 0;
    return;
  }
  const double length = Length();
  const bool atEnd = time + kRounding >= length;
  time = std::max(0.0, (atEnd ? length : time) - delay);
  if (time == shownTime_) return;

  if (std::exchange(shownTime_, time) < 0) Tell(onStart);
  if (!IsActive()) return;
  if (!std::exchange(begun_, true)) Begin();
  if (atEnd) {
    ShowPass(std::max(passes, 1) - 1, 1);
  } else {
    const double position = time / passSeconds_;
    const int pass = static_cast<int>(position);
    ShowPass(pass, position - pass);
  }
  Tell(onUpdate);
  if (!atEnd || !IsActive()) return;
  // It has ended by the time its callback runs, which may well ask whether the target is still animating.
  if (!isStep) Kill();
  if (onComplete) Guarded(onComplete);
}

void Motion::ShowPass(int pass, double fraction) {
  const auto show = [this](double part) {
    if (!IsActive()) return;
    const auto t = static_cast<float>(loop == Loop::Yoyo && pass_ % 2 == 1 ? 1 - part : part);
    Show(flashes > 0 ? Flash(flashes, t) : Eased(ease, t));
  };
  // A long frame must not swallow the callbacks of the passes that it covers.
  for (; pass_ < pass; ++pass_) {
    show(1);
    if (loop == Loop::Restart) Rewind();
  }
  pass_ = pass;
  show(fraction);
}

void Motion::Tell(const Action& callback) const {
  if (callback && IsActive()) Guarded(callback);
}

SequenceMotion::SequenceMotion(const Component& owner) : Motion(owner, owner, owner.node(), 0), owner_(owner) {
  ease = Ease::Linear;
}

void SequenceMotion::Append(std::unique_ptr<Motion> step) {
  lastAppended_ = passSeconds_;
  Join(std::move(step));
}

void SequenceMotion::Insert(double start, std::unique_ptr<Motion> step) {
  if (!step) return;
  step->isStep = true;
  step->passes = std::max(step->passes, 1);
  passSeconds_ = std::max(passSeconds_, start + step->Length());
  steps_.insert(std::ranges::upper_bound(steps_, start, {}, &Step::start), Step{start, std::move(step)});
}

void SequenceMotion::Wait(float seconds) {
  lastAppended_ = passSeconds_;
  passSeconds_ += std::max(0.f, seconds);
}

void SequenceMotion::Call(Action callback) {
  auto moment = std::make_unique<Moment>(owner_);
  moment->onComplete = std::move(callback);
  Append(std::move(moment));
}

bool SequenceMotion::Affects(ObjectId object) const {
  return std::ranges::any_of(steps_, [object](const Step& step) { return step.motion->Affects(object); });
}

void SequenceMotion::Kill() {
  Motion::Kill();
  for (const Step& step : steps_) step.motion->Kill();
}

// Steps are visited in the direction of travel, so that of two on the same property the nearer one has the last word.
void SequenceMotion::Show(float progress) {
  const bool forward = progress >= std::exchange(progress_, progress);
  const double time = progress * passSeconds_;
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    const Step& step = steps_[forward ? i : steps_.size() - 1 - i];
    step.motion->Seek(time - step.start);
  }
}

void SequenceMotion::Rewind() {
  progress_ = 0;
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) step->motion->Seek(-kNever);
}

}  // namespace engine
