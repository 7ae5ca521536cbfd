#pragma once

#include <glm/common.hpp>

#include "framework/geometry/ui_geometry.h"

// Short forms for a node's rectangle. Setters return the node.
namespace BaseFramework::RectTransformExtension {

using Lexivo::RectTransformExtension::GetCenterPosition;

// The rectangle's centre in the target's own space.
inline Vec2 RelativePosition(const Node& self, const Node& target) {
  return target.worldTransform().InversePoint(self.worldBounds().center());
}
// Between the bottom left and the top right corner.
inline Vec2 GetWorldSize(const Node& self) { return glm::abs(Vec2(self.worldTransform().Direction({self.size(), 0}))); }

inline Node& AnchorPosX(Node& self, float x) { return self.At(x, self.anchoredPosition().y); }
inline Node& AnchorPosY(Node& self, float y) { return self.At(self.anchoredPosition().x, y); }
inline Node& SetSizeWidth(Node& self, float width) { return self.Size(width, self.sizeDelta().y); }
inline Node& SetSizeHeight(Node& self, float height) { return self.Size(self.sizeDelta().x, height); }
inline Node& SetSize(Node& self, Vec2 size) { return self.Size(size.x, size.y); }

}  // namespace BaseFramework::RectTransformExtension
