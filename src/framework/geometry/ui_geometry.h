#pragma once

#include <string>

#include "framework/prelude.h"

namespace Lexivo::RectTransformExtension {

// The node's size in world units, centred on its world position whatever its pivot.
Rect WordRect(const Node& self);
// Whether a world point, or else a screen point, lies in WordRect scaled about its centre.
bool InRect(const Node& self, Vec2 position, bool worldSpace, float rectScale = 1.2f);
// In whole screen pixels. Every canvas is seen through the one camera, so none needs to be named.
Rect GetScreenRect(const Node& self);
// The world position of the rectangle's centre.
Vec3 GetCenterPosition(const Node& tf);

}  // namespace Lexivo::RectTransformExtension

namespace Lexivo::EventSystemExtension {

// Whether anything that catches touches is under the pointer.
bool IsPointerOverUIObject();
// Whether this node is, even behind others.
bool IsPointerOverUIObject(const Node& uiObject);

}  // namespace Lexivo::EventSystemExtension

namespace Lexivo::SceneObjectExtension {

// Gives the node a place of its own in the drawing order, in the sorting layer `name`.
void ChangeCanvasSorting(Node& obj, std::string name, int order);
// Draws the node, and hit-tests it, as the last child of `host` would be: above all of the host, and below whatever
// follows it, such as a dialog opened later. ChangeCanvasSorting ends it. A host that would lead back into the node
// (Canvas::SortAfter) throws std::logic_error and leaves the node as it was, without a canvas if it had none.
void SortAfter(Node& obj, const Node& host);

}  // namespace Lexivo::SceneObjectExtension
