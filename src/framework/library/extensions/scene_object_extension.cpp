#include "framework/library/extensions/scene_object_extension.h"

#include <algorithm>

#include "engine/input/pointer.h"

namespace BaseFramework {

Ref<Node> SceneObjectExtension::Active(Ref<Node> self) {
  if (self) self->setActive(true);
  return self;
}

Ref<Node> SceneObjectExtension::Inactive(Ref<Node> self) {
  if (self) self->setActive(false);
  return self;
}

Ref<Node> SceneObjectExtension::Layer(Ref<Node> self, int layer) {
  if (self) self->layer = layer;
  return self;
}

Ref<Node> SceneObjectExtension::Layer(Ref<Node> self, std::string_view layerName) {
  const auto* named = std::ranges::find(kLayerNames, layerName);
  return named == std::end(kLayerNames) ? self : Layer(self, static_cast<int>(named - kLayerNames));
}

bool EventSystemExtension::IsPointerOverUIObject(Vec2 inputPosition, const Node* uiObject) {
  return std::ranges::any_of(HitTestAll(inputPosition), [&](const Node* hit) { return !uiObject || hit == uiObject; });
}

}  // namespace BaseFramework
