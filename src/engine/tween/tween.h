#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

// Changes over game time. Main thread only.
//
//   Animate(*this, tile).Scale(1.1f, 0.13f).Ease(Ease::OutBack).Loops(2, Loop::Yoyo).OnComplete([this] { Land(); });
//   Sequence(*this).Wait(0.5f).Append(Animate(*this, box).MoveY(90, 0.3f)).Call([this] { Open(); }).Loops(kForever);
//
// A tween runs from the next tween step, also on inactive nodes, and reads its start value when its delay is over.
// It ends without a callback when its owner or its target is destroyed, so callbacks may capture either.
namespace engine {

class Graphic;
class Motion;

enum class Loop {
  Restart,
  Yoyo,  // Every second pass runs backwards: two loops are there and back.
};
inline constexpr int kForever = -1;

// A handle. Dropping it leaves the tween running, and every call does nothing once the tween has ended.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Motion& motion);

  // Set these before the tween runs or joins a sequence.
  // Out-quad unless set; sequences and shakes are linear.
  Tween Ease(engine::Ease ease) const;
  // In place of an ease: goes to the end value, back to the start and so on, in `count` even strokes a pass.
  Tween Flashes(int count) const;
  // Waits once, before the first pass.
  Tween Delay(float seconds) const;
  Tween Loops(int passes, Loop loop = Loop::Restart) const;
  // Jumps now to the value that was given as the end, and runs from there to the value the target had.
  Tween From() const;
  // When the delay is over.
  Tween OnStart(Action callback) const;
  Tween OnUpdate(Action callback) const;
  Tween OnComplete(Action callback) const;

  // For a Sequence, which takes over the steps. An endless step plays once.
  // After everything so far.
  Tween Append(Tween step) const;
  // Together with the step appended last.
  Tween Join(Tween step) const;
  // At a time counted from the start of the sequence.
  Tween Insert(float seconds, Tween step) const;
  Tween Wait(float seconds) const;
  Tween Call(Action callback) const;

  // From its making to its end, the delay included.
  bool IsActive() const;
  // Stops where it is, without a callback.
  void Kill() const;
  // Jumps to the end and runs the callbacks. An endless tween stops at its start.
  void Complete() const;

 private:
  Ref<Motion> motion_;
};

struct ShakeStyle {
  float strength = 10;  // Degrees.
  int vibrato = 10;     // Swings a second.
  // In degrees: how far each swing may stray from the direction opposite to the last.
  float randomness = 90;
  bool fadeOut = true;
};

// Starts tweens on one target. Every call takes the end value and then the seconds that one pass lasts.
class Animate {
 public:
  // The target is the owner's own node.
  explicit Animate(Component& owner) : Animate(owner, owner.node()) {}
  Animate(Component& owner, Node& target) : owner_(owner), target_(target), node_(target) {}
  // Calls that move, turn, scale or size act on the component's node.
  Animate(Component& owner, Component& target) : owner_(owner), target_(target), node_(target.node()) {}
  template <class T>
  Animate(Component& owner, const Ref<T>& target) : Animate(owner, *target) {}

  // The local position.
  Tween Move(Vec3 to, float seconds) const;
  Tween Move(Vec2 to, float seconds) const { return Move(Vec3(to, 0), seconds); }
  Tween MoveX(float to, float seconds) const;
  Tween MoveY(float to, float seconds) const;
  Tween MoveAnchored(Vec2 to, float seconds) const;
  Tween MoveWorld(Vec3 to, float seconds) const;
  // From where the node is through the points, in straight segments, at an even pace but for the ease.
  Tween Path(const std::vector<Vec3>& localPoints, float seconds) const;
  Tween WorldPath(const std::vector<Vec3>& worldPoints, float seconds) const;

  Tween Scale(Vec3 to, float seconds) const;
  Tween Scale(float to, float seconds) const { return Scale(Vec3(to), seconds); }
  // The local rotation, by the shorter way round.
  Tween Rotate(Vec3 degrees, float seconds) const;
  // The local rotation, with whole turns: 1080 is three of them, each time it is played.
  Tween Spin(Vec3 degrees, float seconds) const;
  // The node's opacity, which fades all that is below it too.
  Tween Opacity(float to, float seconds) const;

  // About the z axis, ending where it began. A new shake first completes one that is running on the node.
  Tween ShakeRotation(float seconds, const ShakeStyle& style) const;

  // The colour or alpha of the target, which is a graphic or a node with one; otherwise they throw.
  Tween Tint(Color to, float seconds) const;
  Tween Fade(float alpha, float seconds) const;

  // A data member of the target: `Animate(*this, label).Field(label->glow.power, 1, 0.25f)`.
  Tween Field(float& member, float to, float seconds) const;
  Tween Field(Color& member, Color to, float seconds) const;
  // Anything else.
  Tween Value(float from, float to, float seconds, std::function<void(float)> set) const;
  // Whole numbers, rounded, and exact at both ends however large.
  Tween Count(int from, int to, float seconds, std::function<void(int)> set) const;

 private:
  Graphic& graphic() const;

  Component& owner_;
  Object& target_;
  Node& node_;
};

// An empty sequence, to be filled before the next tween step.
Tween Sequence(Component& owner);

// A node stands for its components too, and a step for its whole sequence.
bool IsAnimating(const Object& target);
void KillTweens(const Object& target);
void KillTweensOwnedBy(const Component& owner);

// For the frame loop.
void UpdateTweens(float seconds);

}  // namespace engine
