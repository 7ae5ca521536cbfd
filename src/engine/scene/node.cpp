/*
 * Builds and reshapes the scene tree: nodes are created, linked, moved, switched on or off and
 * given components here. Link and Unlink change parent_ and children_ together, then notify the
 * parent's components and invalidate the draw order. Moves, activity changes and new components
 * end in Lifecycle::Refresh, which runs the steps that have become due. Destruction goes to
 * Lifecycle, after a Scheduler call when there is a delay.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/draw_order.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::Node(const Node& original)
    : Object(original),
      layer(original.layer),
      name_(original.name_),
      position_(original.position_),
      rotation_(original.rotation_),
      scale_(original.scale_),
      anchorMin_(original.anchorMin_),
      anchorMax_(original.anchorMax_),
      pivot_(original.pivot_),
      sizeDelta_(original.sizeDelta_),
      opacity_(original.opacity_),
      active_(original.active_),
      hasRect_(original.hasRect_),
      takesInput_(original.takesInput_),
      catchesTouches_(original.catchesTouches_) {}

Node::~Node() {
  // Cleared by hand so that the components are destroyed while the child nodes still exist.
  components_.clear();
  for (Node* child : children_) delete child;
}

std::string Node::Path() const { return parent() ? parent_->Path() + "/" + name_ : name_; }

Node& Node::Child(std::string name) {
  auto* child = new Node(std::move(name));
  child->activeInTree_ = activeInTree_;
  child->Link(*this);
  return *child;
}

Node* Node::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (Node* child : children_) {
    // Siblings may share a name: if the first match lacks the rest of the path, the search goes on
    // with the next one.
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (Node* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Node::Link(Node& parent) {
  parent_ = &parent;
  parent.children_.push_back(this);
  // The size depends on the parent's size through the anchors, so it is worked out again before
  // the parent's components are told.
  Resize();
  parent.ChildrenChanged();
  InvalidateDrawOrder();
}

void Node::Unlink() {
  std::erase(parent_->children_, this);
  // parent_ is already null and the child already off the list when the old parent's components
  // hear of it.
  std::exchange(parent_, nullptr)->ChildrenChanged();
  InvalidateDrawOrder();
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
  Node& target = parent ? *parent : Lifecycle::SceneRoot();
  // Tested before anything changes, so a refused move leaves the tree as it was.
  if (LeadsTo(target, *this)) {
    throw std::logic_error(target.IsWithin(*this) ? "a node cannot be moved below itself: " + Path()
                                                  : "a node cannot be moved below what sorts after it: " + Path());
  }
  // These derive from the old parent, so they must be read before Unlink.
  const Vec3 position = worldPosition(), rotation = worldRotation(), scale = worldScale();
  const Vec2 size = size_;
  Unlink();
  Link(target);
  if (keepWorldPlacement) {
    const Vec3 outer = target.worldScale();
    // An outer scale of 0 on some axis cannot be divided out; the local scale then stays as it is.
    if (outer.x != 0 && outer.y != 0 && outer.z != 0) setLocalScale(scale / outer);
    if (hasRect_) setSize(size);
    setLocalRotation(rotation - target.worldRotation());
    setWorldPosition(position);
  }
  Lifecycle::Refresh(*this);
}

void Node::setSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C.
  // MoveToFront passes 3, which is clamped to 2.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  parent_->ChildrenChanged();
  InvalidateDrawOrder();
}

void Node::MoveToFront() { setSiblingIndex(static_cast<int>(parent_->children_.size())); }

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (parent_) parent_->ChildrenChanged();
  Lifecycle::Refresh(*this);
}

void Node::Destroy(double delaySeconds) {
  if (delaySeconds > 0) {
    // The node owns this call, so the call lapses if the node is gone before the delay runs out.
    Scheduler::Call(*this, delaySeconds, 0, [this] { Destroy(); });
  } else {
    Lifecycle::DestroyLater(*this);
  }
}

void Node::KeepAcrossScenes() {
  // parent() is null for a top-level node although parent_ points to its holder, so this climbs to
  // the top level and stops.
  if (parent()) return parent_->KeepAcrossScenes();
  if (parent_ != &Lifecycle::KeptRoot()) SetParent(&Lifecycle::KeptRoot());
}

void Node::Attach(std::unique_ptr<Component> component, Component::Traits traits) {
  Component& added = *components_.emplace_back(std::move(component));
  // The constructor ran without a node; node_ and traits_ must be set before WhenAttached and
  // Refresh can use them.
  added.node_ = this;
  added.traits_ = traits;
  added.WhenAttached();
  Lifecycle::Refresh(added);
}

// By index, because a listener may add a component.
void Node::ChildrenChanged() {
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->WhenChildrenChanged();
}

}  // namespace engine
