#pragma once

#include <stdexcept>
#include <string_view>

#include "framework/prelude.h"

// Short forms for nodes. Each returns the node, and does nothing when the Ref is empty.
namespace BaseFramework::SceneObjectExtension {

// The names of Node::layer's values, from 0 up.
inline constexpr std::string_view kLayerNames[] = {"Default", "UI"};

Ref<Node> Active(Ref<Node> self);
Ref<Node> Inactive(Ref<Node> self);
Ref<Node> Layer(Ref<Node> self, int layer);
// An unknown name changes nothing.
Ref<Node> Layer(Ref<Node> self, std::string_view layerName);

// The node's T, added if need be. Throws std::invalid_argument without a node.
template <class T>
T& GetComponentNotNull(Ref<Node> self) {
  if (!self) throw std::invalid_argument("Null object can not get component!");
  T* existing = self->Get<T>();
  return existing ? *existing : self->Add<T>();
}

template <class T>
Ref<Node> EnableBehaviour(Ref<Node> self, bool isEnable) {
  if (T* part = self ? self->Get<T>() : nullptr) part->setEnabled(isEnable);
  return self;
}

}  // namespace BaseFramework::SceneObjectExtension

namespace BaseFramework::EventSystemExtension {

// Whether anything that catches touches is at this screen point; with `uiObject`, whether that node is.
bool IsPointerOverUIObject(Vec2 inputPosition, const Node* uiObject = nullptr);

}  // namespace BaseFramework::EventSystemExtension
