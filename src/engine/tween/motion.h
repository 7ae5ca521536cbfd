#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

// What stands behind a Tween. Only the tween module includes this.
namespace engine {

// The timing of a tween: delay, passes, ease and callbacks. A subclass says what changes.
class Motion : public Object {
 public:
  Motion(const Component& owner, const Object& target, const Node& node, float seconds);

  bool IsActive() const { return !killed_ && detail::Resolve(owner_) && detail::Resolve(target_); }
  bool IsOwnedBy(const Component& owner) const { return owner_ == owner.id(); }
  virtual bool Affects(ObjectId object) const { return target_ == object || node_ == object; }
  // The delay and all passes; infinite when endless.
  double Length() const;

  // For a tween that is no step of a sequence. Both end it when it is through.
  void Advance(float seconds);
  void Complete();
  virtual void Kill() { killed_ = true; }
  // Shows the state at `time`, which includes the delay. Start and completion are only told on the way forward.
  void Seek(double time);
  // Swaps the start and end values, where there are such.
  virtual void Reverse() {}

  engine::Ease ease = Ease::OutQuad;
  int flashes = 0;
  float delay = 0;
  int passes = 1;
  Loop loop = Loop::Restart;
  bool isShake = false;
  bool isStep = false;
  Action onStart, onUpdate, onComplete;

 protected:
  // Once, before the first Show.
  virtual void Begin() {}
  // `progress` is eased, so it may leave the range from 0 to 1.
  virtual void Show(float progress) = 0;
  // Between two passes that run in the same direction.
  virtual void Rewind() {}

  double passSeconds_;

 private:
  void ShowPass(int pass, double fraction);
  void Tell(const Action& callback) const;

  ObjectId owner_, target_, node_;
  double clock_ = 0;
  double shownTime_ = -1;  // Without the delay; negative before the start.
  int pass_ = 0;
  bool begun_ = false;
  bool killed_ = false;
};

class SequenceMotion final : public Motion {
 public:
  explicit SequenceMotion(const Component& owner);

  void Append(std::unique_ptr<Motion> step);
  void Join(std::unique_ptr<Motion> step) { Insert(lastAppended_, std::move(step)); }
  void Insert(double start, std::unique_ptr<Motion> step);
  void Wait(float seconds);
  void Call(Action callback);

  bool Affects(ObjectId object) const override;
  void Kill() override;

 private:
  struct Step {
    double start;
    std::unique_ptr<Motion> motion;
  };

  void Show(float progress) override;
  void Rewind() override;

  const Component& owner_;
  std::vector<Step> steps_;  // By start.
  double lastAppended_ = 0;
  float progress_ = 0;
};

// Hands a motion to the frame loop.
Tween Run(std::unique_ptr<Motion> motion);
void CompleteShakes(const Node& node);

}  // namespace engine
