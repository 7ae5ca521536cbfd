#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine {

// One live graphic, or an active node that has none.
struct DrawEntry {
  Node* node;
  Graphic* graphic;  // May be null.
  Mask* mask;        // The nearest that clips it, or null. A canvas with its own sorting escapes the masks above it.
  int layer;
  int order;
  int treeIndex;
};

// Everything active, back to front. It is sorted again only after the tree has changed, and valid until it does.
std::span<const DrawEntry> DrawOrder();

// The world rectangle that a mask leaves visible, the masks around it taken into account.
Rect ClipRect(const Mask& mask);

void SetSortingLayers(std::vector<std::string> backToFront);
void InvalidateDrawOrder();

class Canvas;
// Makes the draw order look out for a canvas that sorts after a host (Canvas::SortAfter) for as long as it lives, and
// puts it after those that already follow one.
void AddFollower(const Canvas& canvas);
// Whether going up from `from`, to parents and to the hosts that subtrees sort after, reaches `to`, whether or not the
// nodes on the way are active. A subtree is drawn where this leads it to a scene root, so no change may make a node
// lead back to itself: Canvas::SortAfter and Node::SetParent refuse one that would.
bool LeadsTo(const Node& from, const Node& to);

}  // namespace engine
