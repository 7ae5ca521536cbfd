/*
 * Converts a node's rectangle to world space or screen pixels, tests what lies under the pointer,
 * and changes a node's place in the drawing order. The rectangle functions only read the node.
 * Both sorting functions go through OwnCanvas, so a node without a Canvas gains one.
 */
#include "framework/geometry/ui_geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/screen.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"

namespace Lexivo {
namespace {

// Halves go to the even neighbour.
Vec2 NearestPixel(const Node& node, Vec2 local) {
  const Vec2 point = Screen::FromWorld(node.worldTransform().Point(local));
  // So 2.5 becomes 2 and 3.5 becomes 4.
  return {std::nearbyint(point.x), std::nearbyint(point.y)};
}

Canvas& OwnCanvas(Node& obj) {
  Canvas* canvas = obj.Get<Canvas>();
  return canvas ? *canvas : obj.Add<Canvas>();
}

}  // namespace

Rect RectTransformExtension::WordRect(const Node& self) {
  return Rect::Around(Vec2(self.worldPosition()), self.size() * Vec2(self.worldScale()));
}

bool RectTransformExtension::InRect(const Node& self, Vec2 position, bool worldSpace, float rectScale) {
  const Rect rect = WordRect(self);
  // A scale of 1.2 turns 100 by 50 into 120 by 60.
  return Rect::Around(rect.center(), rect.size() * rectScale)
      .Contains(worldSpace ? position : Screen::ToWorld(position));
}

Rect RectTransformExtension::GetScreenRect(const Node& self) {
  const Vec2 a = NearestPixel(self, self.rect().min);
  const Vec2 b = NearestPixel(self, self.rect().max);
  // A negative scale swaps the corners, so they are put in order again.
  return {glm::min(a, b), glm::max(a, b)};
}

Vec3 RectTransformExtension::GetCenterPosition(const Node& tf) {
  // The offset is zero when the pivot is already kCenter.
  return tf.worldPosition() + Vec3((kCenter - tf.pivot()) * tf.sizeDelta() * Vec2(tf.worldScale()), 0);
}

bool EventSystemExtension::IsPointerOverUIObject() { return HitTest(Input::PointerPosition()) != nullptr; }

bool EventSystemExtension::IsPointerOverUIObject(const Node& uiObject) {
  // Searches all the hits rather than the one from HitTest, so a covered node counts too.
  return std::ranges::count(HitTestAll(Input::PointerPosition()), &uiObject) > 0;
}

void SceneObjectExtension::ChangeCanvasSorting(Node& obj, std::string name, int order) {
  OwnCanvas(obj).SetSorting(std::move(name), order);
}

// Checked before a canvas is added, which would take the node out of its surroundings' sorting.
void SceneObjectExtension::SortAfter(Node& obj, const Node& host) {
  Canvas::CheckHost(obj, host);
  OwnCanvas(obj).SortAfter(host);
}

}  // namespace Lexivo
