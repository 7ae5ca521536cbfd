#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/placement.h"

namespace engine {

// A place in the scene tree, with a transform, a rectangle, children and components, all of which it owns.
// A new node is active, 0 by 0, and anchored and pivoted at the centre.
class Node final : public Object, public Placement<Node> {
 public:
  explicit Node(std::string name);
  Node(const Node& original);  // For Copy: takes everything but the tree and the components.
  ~Node() override;

  Node& node() { return *this; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // The names from the top level down, joined by "/".
  std::string Path() const;

  // The tree. A top-level node has no parent. Copy children() before moving children while walking it.
  Node* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  std::span<Node* const> children() const { return children_; }
  // Makes a new last child.
  Node& Child(std::string name);
  // The descendant at a path of names such as "Image/Text", or null.
  Node* Find(std::string_view path) const;
  // Makes this the last child of `parent`, or with null a top-level node of the scene. Throws std::logic_error, and
  // changes nothing, for a move below itself, or one that would make it sort after itself through the hosts that
  // subtrees sort after (Canvas::SortAfter).
  void SetParent(Node* parent, bool keepWorldPlacement = false);
  void setSiblingIndex(int index);
  void MoveToFront();                         // Last among its siblings, so drawn above them.
  bool IsWithin(const Node& ancestor) const;  // Also true of the node itself.

  bool active() const { return active_; }
  void setActive(bool active);
  bool activeInTree() const { return activeInTree_; }

  // Destroys the node and all below it at the end of the frame, or of the frame in which the delay runs out.
  void Destroy(double delaySeconds = 0);
  bool isDoomed() const { return doomed_; }
  // Lets the top-level node that holds this one survive scene switches.
  void KeepAcrossScenes();

  template <class T, class... Args>
  T& Add(Args&&... args);
  // The first component of that type on this node, or null.
  template <class T>
  T* Get() const;
  // These search this node too, and inactive nodes.
  template <class T>
  T* GetInChildren() const;
  template <class T>
  std::vector<T*> GetAllInChildren() const;
  template <class T>
  T* GetInParents() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The transform: the pivot's place relative to the parent's pivot. Rotations are degrees about x, y and z.
  Vec3 localPosition() const;
  void setLocalPosition(Vec3 position);
  Vec3 localRotation() const { return rotation_; }
  void setLocalRotation(Vec3 degrees);
  Vec3 localScale() const { return scale_; }
  void setLocalScale(Vec3 scale);
  Vec3 worldPosition() const { return worldTransform().origin; }
  void setWorldPosition(Vec3 position);
  Vec3 worldRotation() const;  // The angles summed up the tree.
  Vec3 worldScale() const;
  const Affine& worldTransform() const {
    if (worldStale_) UpdateWorld();
    return world_;
  }

  // The rectangle. Anchors are fractions of the parent's rectangle, the pivot is a fraction of this one.
  bool hasRect() const { return hasRect_; }  // Whether any of it was ever set.
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 pivot);
  Vec2 anchoredPosition() const { return Vec2(position_); }
  void setAnchoredPosition(Vec2 position);
  Vec2 sizeDelta() const { return sizeDelta_; }  // The size less the span of the anchors.
  void setSizeDelta(Vec2 delta);
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
  // From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
  Vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 offsetMax() const { return offsetMin() + sizeDelta_; }
  void setOffsets(Vec2 min, Vec2 max);
  Rect rect() const { return {-size_ * pivot_, size_ * (1.f - pivot_)}; }
  Rect worldBounds() const { return worldTransform().Bounds(rect()); }

  // Multiplies the alpha of everything drawn at and below this node.
  float opacity() const { return opacity_; }
  void setOpacity(float opacity);
  float worldOpacity() const { return worldTransform(), worldOpacity_; }

  // While false, graphics at and below this node still catch touches, but no handler hears of them.
  // Reading it takes the ancestors into account.
  bool takesInput() const { return takesInput_ && (!parent_ || parent_->takesInput()); }
  void setTakesInput(bool takes) { takesInput_ = takes; }
  // While false, graphics at and below this node let touches through to whatever lies behind them. Reading it takes
  // the ancestors into account.
  bool catchesTouches() const { return catchesTouches_ && (!parent_ || parent_->catchesTouches()); }
  void setCatchesTouches(bool catches) { catchesTouches_ = catches; }

  // A free tag for the game's use; it does not affect drawing.
  int layer = 0;

 private:
  friend class Lifecycle;

  void Attach(std::unique_ptr<Component> component, Component::Traits traits);
  void Link(Node& parent);
  void Unlink();
  Vec2 AnchorPoint() const;
  void Resize();
  void ChildrenChanged();
  void MarkWorldStale();
  void UpdateWorld() const;

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 position_{0}, rotation_{0}, scale_{1};
  Vec2 anchorMin_ = kCenter, anchorMax_ = kCenter, pivot_ = kCenter, sizeDelta_{0}, size_{0};
  float opacity_ = 1;
  mutable Affine world_;
  mutable float worldOpacity_ = 1;
  mutable bool worldStale_ = true;

  bool active_ = true;
  bool activeInTree_ = false;
  bool building_ = false;
  bool hasRect_ = false;
  bool takesInput_ = true;
  bool catchesTouches_ = true;
  bool doomed_ = false;
};

// A component as a template function hands it back: it can be placed, used through `->`, and stored in a Ref.
template <class T>
class Piece : public Placement<Piece<T>> {
 public:
  Piece(T& component) : component_(&component) {}

  Node& node() const { return component_->node(); }
  T* operator->() const { return component_; }
  T& operator*() const { return *component_; }
  operator T&() const { return *component_; }
  operator Node&() const { return node(); }
  operator Ref<Node>() const { return node(); }
  template <class Base>
  requires std::convertible_to<T*, Base*>
  operator Ref<Base>() const { return Ref<Base>(*component_); }

 private:
  T* component_;
};

template <class T, class... Args>
T& Node::Add(Args&&... args) {
  using InheritedStep = void (Component::* &&)();
  Component::Traits traits;
  traits.hasFrameStep = !requires { requires std::same_as<decltype(&T::EachFrame)&&, InheritedStep>; };
  traits.hasFixedStep = !requires { requires std::same_as<decltype(&T::EachFixedStep)&&, InheritedStep>; };
  if constexpr (std::is_copy_constructible_v<T>) {
    traits.copy = [](const Component& original) -> Component* { return new T(static_cast<const T&>(original)); };
  }
  T* component = new T(std::forward<Args>(args)...);
  Attach(std::unique_ptr<Component>(component), traits);
  return *component;
}

template <class T>
T* Node::Get() const {
  for (const auto& component : components_) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
T* Node::GetInChildren() const {
  if (T* found = Get<T>()) return found;
  for (const Node* child : children_) {
    if (T* found = child->GetInChildren<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetAllInChildren() const {
  std::vector<T*> all;
  if (T* found = Get<T>()) all.push_back(found);
  for (const Node* child : children_) {
    for (T* found : child->GetAllInChildren<T>()) all.push_back(found);
  }
  return all;
}

template <class T>
T* Node::GetInParents() const {
  T* found = Get<T>();
  return found || !parent_ ? found : parent_->GetInParents<T>();
}

}  // namespace engine
