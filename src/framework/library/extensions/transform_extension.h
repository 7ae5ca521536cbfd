#pragma once

#include <functional>
#include <glm/ext/quaternion_float.hpp>
#include <optional>
#include <string>

#include "framework/prelude.h"

// Short forms for a node's transform and place in the tree. Setters return the node. Those that take a Ref do nothing
// when it is empty.
namespace BaseFramework::TransformExtension {

using Quaternion = glm::quat;

Ref<Node> Reset(Ref<Node> self);

inline Vec3 GetLocalPosition(const Node& self) { return self.localPosition(); }
Node& LocalPosition(Node& self, Vec3 position);
Node& LocalPositionX(Node& self, float x);
Node& LocalPositionY(Node& self, float y);
Node& LocalPositionZ(Node& self, float z);
inline Node& LocalPositionReset(Node& self) { return LocalPosition(self, Vec3(0)); }

inline Vec3 GetPosition(const Node& self) { return self.worldPosition(); }
Node& Position(Node& self, Vec3 position);
Node& PositionX(Node& self, float x);
Node& PositionY(Node& self, float y);
Node& PositionZ(Node& self, float z);
inline Node& PositionReset(Node& self) { return Position(self, Vec3(0)); }

inline Vec3 GetLocalEulerAngles(const Node& self) { return self.localRotation(); }
Node& LocalEulerAngles(Node& self, Vec3 degrees);
inline Node& LocalEulerAnglesReset(Node& self) { return LocalEulerAngles(self, Vec3(0)); }
Quaternion GetLocalRotation(const Node& self);
Node& LocalRotation(Node& self, Quaternion rotation);
inline Node& LocalRotationReset(Node& self) { return LocalEulerAnglesReset(self); }
// In the world.
Quaternion Rotation(const Node& self);
Node& Rotation(Node& self, Quaternion rotation);
Node& RotationReset(Node& self);

inline Vec3 GetLocalScale(const Node& self) { return self.localScale(); }
inline Vec3 GetLossyScale(const Node& self) { return self.worldScale(); }
Node& LocalScale(Node& self, Vec3 scale);
inline Node& LocalScale(Node& self, float value) { return self.Scaled(value); }
Node& LocalScaleX(Node& self, float x);
Node& LocalScaleY(Node& self, float y);
Node& LocalScaleZ(Node& self, float z);
inline Node& LocalScaleReset(Node& self) { return self.Scaled(1); }

inline Vec3 GetAnchoredPosition(const Node& self) { return {self.anchoredPosition(), 0}; }
inline Node& AnchoredPosition(Node& self, Vec3 position) { return self.At(position.x, position.y); }
// Only for a node that has a rectangle.
inline Node& SetSizeDelta(Node& self, Vec2 size) { return self.hasRect() ? self.Size(size.x, size.y) : self; }

Ref<Node> DestroyAllChildren(Ref<Node> self, float defaultDelay = 0);
Ref<Node> SetActiveAllChildren(Ref<Node> self, bool active, bool recursive = false);

// The first direct child that the predicate accepts; without one, the first child.
Node* FindChild(Ref<Node> self, const std::function<bool(Node&)>& predicate = {});
Node* FindFirstActiveChild(Ref<Node> self);
Node* FindFirstInactiveChild(Ref<Node> self);

// The same for the children's components. The predicate is not asked about a child that has no T.
template <class T>
T* FindChild(Ref<Node> self, const std::function<bool(T&)>& predicate = {}) {
  const Node* child =
      FindChild(self, [&](Node& node) { return !predicate || (node.Get<T>() && predicate(*node.Get<T>())); });
  return child ? child->Get<T>() : nullptr;
}
template <class T>
T* FindFirstActiveChild(Ref<Node> self) {
  return FindChild<T>(self, [](T& part) { return part.node().active(); });
}
template <class T>
T* FindFirstInactiveChild(Ref<Node> self) {
  return FindChild<T>(self, [](T& part) { return !part.node().active(); });
}

// Takes the target's parent, and its position, rotation and scale there.
Ref<Node> CopyInfo(Ref<Node> self, Ref<Node> targetTransform);
std::optional<std::string> GetPath(Ref<Node> self);
Ref<Node> Parent(Ref<Node> self, Ref<Node> parent, bool worldPositionStays = false);
Ref<Node> LastSibling(Ref<Node> self);
Ref<Node> FirstSibling(Ref<Node> self);
Ref<Node> SiblingIndex(Ref<Node> self, int index);

// As WordRect and InRect of ui_geometry.h. Both throw std::invalid_argument unless the node has a rectangle.
Rect GetWordRect(Ref<Node> self);
bool IsPositionIn(Ref<Node> self, Vec2 position, bool worldSpace, float rectScale = 1);

}  // namespace BaseFramework::TransformExtension
