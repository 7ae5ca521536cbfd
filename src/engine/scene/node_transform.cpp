// Where a node is and how large: sizes are passed down at once, world transforms are worked out when asked for.

#include "engine/scene/node.h"

namespace engine {

// The point between the anchors at this node's pivot fraction, measured from the parent's pivot.
// With a parent 200 wide and pivoted at 0.5, anchors 0 to 1 and an own pivot of 0 give 200 * (0 -
// 0.5) = -100.
Vec2 Node::AnchorPoint() const {
  if (!parent_) return Vec2(0);
  return parent_->size_ * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_);
}

Vec3 Node::localPosition() const { return position_ + Vec3(AnchorPoint(), 0); }

void Node::setLocalPosition(Vec3 position) {
  position_ = position - Vec3(AnchorPoint(), 0);
  MarkWorldStale();
}

void Node::setLocalRotation(Vec3 degrees) {
  rotation_ = degrees;
  MarkWorldStale();
}

void Node::setLocalScale(Vec3 scale) {
  scale_ = scale;
  MarkWorldStale();
}

void Node::setWorldPosition(Vec3 position) {
  setLocalPosition(parent_ ? parent_->worldTransform().InversePoint(position) : position);
}

Vec3 Node::worldRotation() const { return parent_ ? parent_->worldRotation() + rotation_ : rotation_; }
Vec3 Node::worldScale() const { return parent_ ? parent_->worldScale() * scale_ : scale_; }

void Node::setAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  // The delta stays the same, but the size it leads to depends on the anchors.
  setSizeDelta(sizeDelta_);
}

void Node::setPivot(Vec2 pivot) {
  hasRect_ = true;
  pivot_ = pivot;
  MarkWorldStale();
}

void Node::setAnchoredPosition(Vec2 position) {
  hasRect_ = true;
  position_ = {position, position_.z};
  MarkWorldStale();
}

void Node::setSizeDelta(Vec2 delta) {
  hasRect_ = true;
  sizeDelta_ = delta;
  Resize();
}

// The inverse of Resize: 180 wide in a parent of 200 with anchors 0 to 1 stores a delta of -20.
void Node::setSize(Vec2 size) { setSizeDelta(parent_ ? size - parent_->size_ * (anchorMax_ - anchorMin_) : size); }

void Node::setOffsets(Vec2 min, Vec2 max) {
  // Offsets of 10 and -10 with a pivot of 0.5 give position 10 + (-20 * 0.5) = 0 and delta -20.
  setAnchoredPosition(min + (max - min) * pivot_);
  setSizeDelta(max - min);
}

void Node::setOpacity(float opacity) {
  opacity_ = opacity;
  MarkWorldStale();
}

void Node::Resize() {
  // Comes before the early return, because a change of the parent's size moves the anchor point
  // even when this size stays the same.
  MarkWorldStale();
  const Vec2 size = parent_ ? parent_->size_ * (anchorMax_ - anchorMin_) + sizeDelta_ : sizeDelta_;
  if (size == size_) return;
  // Stored before the children resize, since they read it.
  size_ = size;
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Resize();
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->WhenResized();
  if (parent_) parent_->ChildrenChanged();
}

// Everything below a stale node is stale too, so the walk can stop at one.
void Node::MarkWorldStale() {
  if (std::exchange(worldStale_, true)) return;
  for (Node* child : children_) child->MarkWorldStale();
}

void Node::UpdateWorld() const {
  const Affine local = Affine::From(localPosition(), rotation_, scale_);
  world_ = parent_ ? parent_->worldTransform() * local : local;
  // The line above has brought the parent up to date, so its cached opacity can be read directly.
  worldOpacity_ = parent_ ? parent_->worldOpacity_ * opacity_ : opacity_;
  worldStale_ = false;
}

}  // namespace engine
