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
// Makes the draw order look out for a canvas that sorts after a host (Canvas::SortAfter) for as long as it lives.
void AddFollower(const Canvas& canvas);
// Throws std::logic_error if moving `node` below `parent` would put a host within a subtree that sorts after it.
void CheckMoveOfHosts(const Node& node, const Node& parent);

}  // namespace engine
