#include "framework/library/extensions/transform_extension.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "framework/geometry/ui_geometry.h"
#include "framework/library/extensions/value_extension.h"

namespace BaseFramework::TransformExtension {
namespace {

using namespace Vector3Extension;

const Quaternion kIdentity(1, 0, 0, 0);

Quaternion ParentRotation(const Node& node) { return node.parent() ? Rotation(*node.parent()) : kIdentity; }

const Node& WithRect(Ref<Node> node) {
  if (!node || !node->hasRect()) throw std::invalid_argument("[GetWordRect] transform is null");
  return *node;
}

// A copy, since a child that is switched may rearrange its siblings.
std::vector<Ref<Node>> ChildrenOf(Ref<Node> node) {
  if (!node) return {};
  return {node->children().begin(), node->children().end()};
}

}  // namespace

Ref<Node> Reset(Ref<Node> self) {
  if (self) LocalScaleReset(LocalRotationReset(LocalPositionReset(*self)));
  return self;
}

Node& LocalPosition(Node& self, Vec3 position) { return self.setLocalPosition(position), self; }
Node& LocalPositionX(Node& self, float x) { return LocalPosition(self, NewX(self.localPosition(), x)); }
Node& LocalPositionY(Node& self, float y) { return LocalPosition(self, NewY(self.localPosition(), y)); }
Node& LocalPositionZ(Node& self, float z) { return LocalPosition(self, NewZ(self.localPosition(), z)); }

Node& Position(Node& self, Vec3 position) { return self.setWorldPosition(position), self; }
Node& PositionX(Node& self, float x) { return Position(self, NewX(self.worldPosition(), x)); }
Node& PositionY(Node& self, float y) { return Position(self, NewY(self.worldPosition(), y)); }
Node& PositionZ(Node& self, float z) { return Position(self, NewZ(self.worldPosition(), z)); }

Node& LocalScale(Node& self, Vec3 scale) { return self.setLocalScale(scale), self; }
Node& LocalScaleX(Node& self, float x) { return LocalScale(self, NewX(self.localScale(), x)); }
Node& LocalScaleY(Node& self, float y) { return LocalScale(self, NewY(self.localScale(), y)); }
Node& LocalScaleZ(Node& self, float z) { return LocalScale(self, NewZ(self.localScale(), z)); }

Node& LocalEulerAngles(Node& self, Vec3 degrees) { return self.setLocalRotation(degrees), self; }

Quaternion GetLocalRotation(const Node& self) {
  const Vec3 angles = glm::radians(self.localRotation());
  return glm::quat_cast(glm::eulerAngleYXZ(angles.y, angles.x, angles.z));
}

Node& LocalRotation(Node& self, Quaternion rotation) {
  Vec3 angles;
  glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), angles.y, angles.x, angles.z);
  return LocalEulerAngles(self, glm::degrees(angles));
}

Quaternion Rotation(const Node& self) { return ParentRotation(self) * GetLocalRotation(self); }
Node& Rotation(Node& self, Quaternion rotation) {
  return LocalRotation(self, glm::inverse(ParentRotation(self)) * rotation);
}
Node& RotationReset(Node& self) { return Rotation(self, kIdentity); }

Ref<Node> DestroyAllChildren(Ref<Node> self, float defaultDelay) {
  for (const Ref<Node>& child : ChildrenOf(self)) child->Destroy(defaultDelay);
  return self;
}

Ref<Node> SetActiveAllChildren(Ref<Node> self, bool active, bool recursive) {
  for (const Ref<Node>& child : ChildrenOf(self)) {
    child->setActive(active);
    if (recursive) SetActiveAllChildren(child, active, true);
  }
  return self;
}

Node* FindChild(Ref<Node> self, const std::function<bool(Node&)>& predicate) {
  for (const Ref<Node>& child : ChildrenOf(self)) {
    if (!predicate || predicate(*child)) return child.get();
  }
  return nullptr;
}

Node* FindFirstActiveChild(Ref<Node> self) { return FindChild(self, &Node::active); }
Node* FindFirstInactiveChild(Ref<Node> self) { return FindChild(self, std::not_fn(&Node::active)); }

Ref<Node> CopyInfo(Ref<Node> self, Ref<Node> targetTransform) {
  if (!self || !targetTransform) return self;
  self->SetParent(targetTransform->parent(), true);
  self->setLocalPosition(targetTransform->localPosition());
  self->setLocalRotation(targetTransform->localRotation());
  self->setLocalScale(targetTransform->localScale());
  return self;
}

std::optional<std::string> GetPath(Ref<Node> self) { return self ? std::optional(self->Path()) : std::nullopt; }

Ref<Node> Parent(Ref<Node> self, Ref<Node> parent, bool worldPositionStays) {
  if (self) self->SetParent(parent.get(), worldPositionStays);
  return self;
}

Ref<Node> LastSibling(Ref<Node> self) {
  if (self) self->MoveToFront();
  return self;
}

Ref<Node> FirstSibling(Ref<Node> self) { return SiblingIndex(self, 0); }

Ref<Node> SiblingIndex(Ref<Node> self, int index) {
  if (self) self->setSiblingIndex(index);
  return self;
}

Rect GetWordRect(Ref<Node> self) { return Lexivo::RectTransformExtension::WordRect(WithRect(self)); }

bool IsPositionIn(Ref<Node> self, Vec2 position, bool worldSpace, float rectScale) {
  return Lexivo::RectTransformExtension::InRect(WithRect(self), position, worldSpace, rectScale);
}

}  // namespace BaseFramework::TransformExtension
