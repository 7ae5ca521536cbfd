/*
 * Builds the motions behind Animate's calls and hands them to the frame loop through Run. Most are
 * a Change, which mixes between two values with a getter and a setter; paths and shakes have
 * motions of their own. Begin runs once, after the delay, and takes what the motion needs from the
 * target's current state; Show then writes the value for each progress it is given. Getters and
 * setters hold plain references, so they depend on Motion falling inactive when its target is
 * gone.
 */
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/random.h"
#include "engine/tween/motion.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

// Exact at both ends.
template <class T>
T Mix(T from, T to, float t) {
  // In floating point, from + (to - from) can miss `to` slightly, so the end is returned as it was
  // given.
  return t == 1 ? to : from + (to - from) * t;
}

Color Mix(Color from, Color to, float t) {
  return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

// The same angles, each within half a turn of `near`.
Vec3 AnglesNear(Vec3 angles, Vec3 near) {
  // The remainder lies between -180 and 180. For 350 near 10, the difference of 340 leaves -20,
  // which gives -10.
  for (int axis = 0; axis < 3; ++axis) angles[axis] = near[axis] + std::remainder(angles[axis] - near[axis], kFullTurn);
  return angles;
}

// Whose a tween is and what it acts on.
struct Subject {
  const Component& owner;
  const Object& target;
  const Node& node;
};

// Takes a property from one value to another. `get` and `set` are only called while the target lives.
template <class T, class Get, class Set>
class Change final : public Motion {
 public:
  Change(Subject subject, T to, float seconds, Get get, Set set)
      : Motion(subject.owner, subject.target, subject.node, seconds), to_(to), get_(get), set_(std::move(set)) {}

  // Runs at once, not after the delay. With the target at 0 and an end of 100, `from_` becomes
  // 100, `to_` becomes 0 and the target jumps to 100.
  void Reverse() override {
    from_ = std::exchange(to_, get_());
    reversed_ = true;
    set_(from_);
  }

 private:
  void Begin() override {
    // After Reverse the target already shows `from_`, and both ends are settled; reading again
    // could pick up a change made during the delay.
    if (!reversed_) from_ = get_();
  }
  void Show(float progress) override { set_(Mix(from_, to_, progress)); }

  T from_{}, to_;
  Get get_;
  Set set_;
  bool reversed_ = false;
};

template <class T, class Get, class Set>
Tween RunChange(Subject subject, T to, float seconds, Get get, Set set) {
  return Run(std::make_unique<Change<T, Get, Set>>(subject, to, seconds, get, std::move(set)));
}

// The accessors are template arguments, so the lambdas capture only the holder. It must live as
// long as the subject's target, the one thing that is checked before they run.
template <auto Get, auto Set, class Holder, class T>
Tween RunProperty(Subject subject, Holder& holder, T to, float seconds) {
  return RunChange(
      subject, to, seconds, [&holder] { return (holder.*Get)(); }, [&holder](T value) { (holder.*Set)(value); });
}

template <class T>
Tween RunField(Subject subject, T& member, T to, float seconds) {
  return RunChange(
      subject, to, seconds, [&member] { return member; }, [&member](T value) { member = value; });
}

// Reads the whole position afresh for every write and replaces one axis, so that MoveX and MoveY
// can run on the same node together.
Tween RunAxis(Subject subject, Node& node, int axis, float to, float seconds) {
  const auto set = [&node, axis](float value) {
    Vec3 position = node.localPosition();
    position[axis] = value;
    node.setLocalPosition(position);
  };
  return RunChange(
      subject, to, seconds, [&node, axis] { return node.localPosition()[axis]; }, set);
}

// Chosen at run time, so that one PathMotion class serves both local and world positions.
struct NodeProperty {
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);
};
constexpr NodeProperty kLocalPosition{&Node::localPosition, &Node::setLocalPosition};
constexpr NodeProperty kWorldPosition{&Node::worldPosition, &Node::setWorldPosition};

class PathMotion final : public Motion {
 public:
  PathMotion(Subject subject, Node& node, NodeProperty property, std::vector<Vec3> points, float seconds)
      : Motion(subject.owner, subject.target, node, seconds),
        node_(node),
        property_(property),
        points_(std::move(points)) {
    points_.insert(points_.begin(), Vec3(0));  // The start, known only when the delay is over.
  }

 private:
  void Begin() override {
    points_[0] = (node_.*property_.get)();
    for (std::size_t i = 1; i < points_.size(); ++i) length_ += glm::distance(points_[i - 1], points_[i]);
  }

  // An ease that draws back gives a negative progress, but there is no path before the start.
  void Show(float progress) override { (node_.*property_.set)(PointAt(std::max(progress, 0.f))); }

  // Walks the segments until the distance is used up. With points at 0, 30 and 100 on a line, a
  // progress of 0.5 is 50 units: 30 for the first segment, then 20 of the 70 in the second. From 1
  // on it returns the last point itself, free of rounding.
  Vec3 PointAt(float progress) const {
    float rest = progress * length_;
    for (std::size_t i = 1; i < points_.size() && progress < 1; ++i) {
      const float segment = glm::distance(points_[i - 1], points_[i]);
      // The strict comparison also passes over segments of no length, which would otherwise divide
      // by zero.
      if (rest < segment) return Mix(points_[i - 1], points_[i], rest / segment);
      rest -= segment;
    }
    return points_.back();
  }

  Node& node_;
  NodeProperty property_;
  std::vector<Vec3> points_;
  float length_ = 0;
};

// Swings from one offset to the next around the rotation found at the beginning. Progress is
// linear over the whole shake because each swing is eased by itself. It needs at least two
// offsets, and ends at rest only if the last one is zero.
class ShakeMotion final : public Motion {
 public:
  ShakeMotion(Subject subject, Node& node, std::vector<Vec3> offsets, float seconds)
      : Motion(subject.owner, subject.target, node, seconds), node_(node), offsets_(std::move(offsets)) {
    ease = Ease::Linear;
    isShake = true;
  }

 private:
  void Begin() override { rest_ = node_.localRotation(); }

  void Show(float progress) override {
    const int swings = static_cast<int>(offsets_.size()) - 1;
    const float position = std::clamp(progress, 0.f, 1.f) * static_cast<float>(swings);
    // At a progress of 1 the position equals `swings`; without the limit, the next offset would be
    // read past the end.
    const int swing = std::min(static_cast<int>(position), swings - 1);
    const float within = Eased(Ease::InOutSine, position - static_cast<float>(swing));
    node_.setLocalRotation(rest_ + Mix(offsets_[swing], offsets_[swing + 1], within));
  }

  Node& node_;
  std::vector<Vec3> offsets_;
  Vec3 rest_{0};
};

// The turning points of a shake in the plane; the first and the last are zero.
std::vector<Vec3> ShakeOffsets(float seconds, const ShakeStyle& style) {
  // Two swings at least, so that there is a turning point between the zeros. A vibrato of 10 over
  // 0.5 seconds gives 5 swings and 6 offsets, 4 of them not zero; their fade runs from 1 down to
  // 0.4.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(style.vibrato) * seconds));
  std::vector<Vec3> offsets(swings + 1, Vec3(0));
  float heading = Random::Float(0, kFullTurn);
  for (int i = 1; i < swings; ++i) {
    const float fade = style.fadeOut ? static_cast<float>(swings - i + 1) / static_cast<float>(swings) : 1;
    offsets[i] = Vec3(std::cos(glm::radians(heading)), std::sin(glm::radians(heading)), 0) * style.strength * fade;
    heading += kHalfTurn + Random::Float(-style.randomness, style.randomness);
  }
  return offsets;
}

// The same swings about the z axis: to alternate sides, and weaker the further they stray.
std::vector<Vec3> AsTurns(std::vector<Vec3> offsets) {
  float side = 1;
  for (Vec3& offset : offsets) {
    side = -side;
    // The mean of the length and its share along x, so between half and all of the strength: a
    // length of 10 at 60 degrees has an x of 5 and turns by 7.5.
    offset = {0, 0, side * (glm::length(offset) + std::abs(offset.x)) / 2};
  }
  return offsets;
}

}  // namespace

Tween Animate::Move(Vec3 to, float seconds) const {
  return RunProperty<&Node::localPosition, &Node::setLocalPosition>({owner_, target_, node_}, node_, to, seconds);
}

Tween Animate::MoveX(float to, float seconds) const { return RunAxis({owner_, target_, node_}, node_, 0, to, seconds); }

Tween Animate::MoveY(float to, float seconds) const { return RunAxis({owner_, target_, node_}, node_, 1, to, seconds); }

Tween Animate::MoveAnchored(Vec2 to, float seconds) const {
  return RunProperty<&Node::anchoredPosition, &Node::setAnchoredPosition>({owner_, target_, node_}, node_, to, seconds);
}

Tween Animate::MoveWorld(Vec3 to, float seconds) const {
  return RunProperty<&Node::worldPosition, &Node::setWorldPosition>({owner_, target_, node_}, node_, to, seconds);
}

Tween Animate::Path(const std::vector<Vec3>& localPoints, float seconds) const {
  return Run(
      std::make_unique<PathMotion>(Subject{owner_, target_, node_}, node_, kLocalPosition, localPoints, seconds));
}

Tween Animate::WorldPath(const std::vector<Vec3>& worldPoints, float seconds) const {
  return Run(
      std::make_unique<PathMotion>(Subject{owner_, target_, node_}, node_, kWorldPosition, worldPoints, seconds));
}

Tween Animate::Scale(Vec3 to, float seconds) const {
  return RunProperty<&Node::localScale, &Node::setLocalScale>({owner_, target_, node_}, node_, to, seconds);
}

Tween Animate::Rotate(Vec3 degrees, float seconds) const {
  // The end stays as given and the start is shifted by whole turns instead: from 350 to 10 the
  // node turns from -10 to 10.
  return RunChange(
      {owner_, target_, node_}, degrees, seconds,
      [&node = node_, degrees] { return AnglesNear(node.localRotation(), degrees); },
      [&node = node_](Vec3 value) { node.setLocalRotation(value); });
}

Tween Animate::Spin(Vec3 degrees, float seconds) const {
  // Only the start is brought within half a turn of zero. The end keeps its whole turns, so a node
  // left at 1080 starts again from 0.
  return RunChange(
      {owner_, target_, node_}, degrees, seconds, [&node = node_] { return AnglesNear(node.localRotation(), Vec3(0)); },
      [&node = node_](Vec3 value) { node.setLocalRotation(value); });
}

Tween Animate::Opacity(float to, float seconds) const {
  return RunProperty<&Node::opacity, &Node::setOpacity>({owner_, target_, node_}, node_, to, seconds);
}

Tween Animate::ShakeRotation(float seconds, const ShakeStyle& style) const {
  // Must come first: the new shake takes the rotation it finds as its rest, and a half-finished
  // swing would leave the node tilted.
  CompleteShakes(node_);
  return Run(std::make_unique<ShakeMotion>(Subject{owner_, target_, node_}, node_,
                                           AsTurns(ShakeOffsets(seconds, style)), seconds));
}

Tween Animate::Tint(Color to, float seconds) const {
  Graphic& tinted = graphic();
  // The graphic, not `target_`, is the motion's target, since it is the graphic that the accessors
  // refer to.
  return RunProperty<&Graphic::color, &Graphic::setColor>({owner_, tinted, node_}, tinted, to, seconds);
}

Tween Animate::Fade(float alpha, float seconds) const {
  Graphic& faded = graphic();
  return RunChange(
      {owner_, faded, node_}, alpha, seconds, [&faded] { return faded.color().a; },
      [&faded](float value) { faded.setAlpha(value); });
}

Tween Animate::Field(float& member, float to, float seconds) const {
  // The member is held by reference, so it has to lie within the target; nothing else guards its
  // lifetime.
  return RunField({owner_, target_, node_}, member, to, seconds);
}

Tween Animate::Field(Color& member, Color to, float seconds) const {
  return RunField({owner_, target_, node_}, member, to, seconds);
}

Tween Animate::Value(float from, float to, float seconds, std::function<void(float)> set) const {
  // There is nothing to read back, so the getter returns the given start. This lets From work here
  // too, with an immediate call of `set`.
  return RunChange(
      {owner_, target_, node_}, to, seconds, [from] { return from; }, std::move(set));
}

Tween Animate::Count(int from, int to, float seconds, std::function<void(int)> set) const {
  // A double holds every 32-bit int exactly, while a float already fails at 16777217.
  return RunChange(
      {owner_, target_, node_}, static_cast<double>(to), seconds, [from] { return static_cast<double>(from); },
      [set = std::move(set)](double value) { set(static_cast<int>(std::lround(value))); });
}

// The target itself comes first, then a graphic on its node. It throws before a tween is made.
Graphic& Animate::graphic() const {
  auto* found = dynamic_cast<Graphic*>(&target_);
  if (!found) found = node_.Get<Graphic>();
  if (!found) throw std::logic_error("There is no graphic to animate on " + node_.Path());
  return *found;
}

}  // namespace engine
