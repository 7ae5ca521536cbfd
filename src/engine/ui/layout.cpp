/*
 * Runs queued layouts in rounds and works out where nodes go. Invalidate queues a live layout, and
 * UpdateLayouts swaps the queue out and calls Arrange on its entries; resizes made there can queue
 * more for the next round. The line and the grid measure the block their children form, align it
 * within the padding and place the children from its corner. The size fitter instead sizes its own
 * node to what a Measurable there wants.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/static.h"

namespace engine {
namespace {

// Each round carries a change one level up or down the tree. Needing more than this means that layouts fight.
constexpr int kMostRounds = 32;
// Keeps rounding from costing a grid a column that fits exactly.
constexpr float kFitTolerance = 0.001f;

struct Queue {
  std::vector<Ref<Layout>> due;
  std::vector<Ref<Layout>> running;
  bool updating = false;
};

Static<Queue> queue;

// By index, because resizing a child runs its components' steps.
template <class Visit>
void ForEachPlacedChild(const Node& parent, Visit visit) {
  for (std::size_t i = 0; i < parent.children().size(); ++i) {
    Node& child = *parent.children()[i];
    if (child.active() && !child.Get<IgnoreLayout>()) visit(child);
  }
}

// Layouts reckon like reading: from the parent's top left corner, with y pointing down.
void Place(Node& child, Vec2 corner, Vec2 size) {
  if (child.anchorMin() != kTopLeft || child.anchorMax() != kTopLeft) child.setAnchors(kTopLeft, kTopLeft);
  if (child.size() != size) child.setSize(size);
  // The position is that of the pivot, with y pointing up again: a 100 by 40 child with its pivot
  // in the middle and its corner at (10, 20) goes to (60, -40).
  child.setAnchoredPosition({corner.x + size.x * child.pivot().x, -corner.y - size.y * (1 - child.pivot().y)});
}

// The corner of a block of this size, aligned within the padding.
Vec2 AlignedCorner(const Node& parent, const Padding& padding, Vec2 alignment, Vec2 block) {
  return Vec2(padding.left, padding.top) +
         (parent.size() - padding.total() - block) * Vec2(alignment.x, 1 - alignment.y);
}

}  // namespace

void Layout::Invalidate() {
  // A layout that is not live yet is queued later by WhenActivated.
  if (pending_ || !isLive()) return;
  pending_ = true;
  queue->due.push_back(this);
}

void InvalidateLayout(const Node& node) {
  for (const auto& component : node.components()) {
    if (auto* layout = dynamic_cast<Layout*>(component.get())) layout->Invalidate();
  }
}

void UpdateLayouts() {
  // A call from within Arrange must not swap the lists while the loop below walks one of them.
  if (queue->updating) return;
  queue->updating = true;
  for (int round = 0; round < kMostRounds && !queue->due.empty(); ++round) {
    queue->running.swap(queue->due);
    for (const Ref<Layout>& layout : queue->running) {
      if (!layout) continue;
      // Cleared before Arrange, so that a change made there can queue this same layout for the
      // next round.
      layout->pending_ = false;
      if (layout->isLive()) Guarded([&] { layout->Arrange(); });
    }
    queue->running.clear();
  }
  queue->updating = false;
}

void LineLayout::setStyle(const LineStyle& style) {
  style_ = style;
  InvalidateLayout(node());
}

float LineLayout::PreferredLength(Axis axis) {
  float sum = 0, largest = 0;
  int count = 0;
  ForEachPlacedChild(node(), [&](const Node& child) {
    sum += child.size()[axis] + (count++ > 0 ? style_.spacing : 0);
    largest = std::max(largest, child.size()[axis]);
  });
  return style_.padding.total()[axis] + (axis == along_ ? sum : largest);
}

void LineLayout::Arrange() {
  const Axis across = along_ == kHorizontal ? kVertical : kHorizontal;
  const Vec2 padding = style_.padding.total();
  const float length = PreferredLength(along_) - padding[along_];
  float advance = 0;
  ForEachPlacedChild(node(), [&](Node& child) {
    Vec2 size = child.size();
    if (style_.stretchAcross) size[across] = node().size()[across] - padding[across];
    Vec2 line = size;
    // Each child is aligned as if it were as long as the whole line, so all share one starting
    // point and advance sets them apart: lengths 50 and 30 with spacing 10 make 90, which centred
    // in 190 puts them at 50 and 110.
    line[along_] = length;
    Vec2 corner = AlignedCorner(node(), style_.padding, style_.alignment, line);
    corner[along_] += advance;
    Place(child, corner, size);
    advance += size[along_] + style_.spacing;
  });
}

void GridLayout::setStyle(const GridStyle& style) {
  style_ = style;
  InvalidateLayout(node());
}

int GridLayout::ColumnCount() const {
  if (style_.columns > 0) return style_.columns;
  // One spacing is added because the last column needs none after it: 320 wide with cells of 100
  // and spacing 10 gives 330 / 110 = 3.
  const float room = node().size().x - style_.padding.total().x + style_.spacing.x + kFitTolerance;
  const float pitch = style_.cellSize.x + style_.spacing.x;
  return pitch > 0 ? std::max(1, static_cast<int>(room / pitch)) : 1;
}

float GridLayout::PreferredLength(Axis axis) { return (BlockSize() + style_.padding.total())[axis]; }

Vec2 GridLayout::BlockSize() const {
  int count = 0;
  ForEachPlacedChild(node(), [&](const Node&) { ++count; });
  if (count == 0) return Vec2(0);
  const int columns = std::min(count, ColumnCount());
  // The row count rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
  return Vec2(columns, (count + columns - 1) / columns) * (style_.cellSize + style_.spacing) - style_.spacing;
}

void GridLayout::Arrange() {
  const Vec2 origin = AlignedCorner(node(), style_.padding, style_.alignment, BlockSize());
  const int columns = ColumnCount();
  int index = 0;
  ForEachPlacedChild(node(), [&](Node& child) {
    const Vec2 cell(index % columns, index / columns);
    Place(child, origin + cell * (style_.cellSize + style_.spacing), style_.cellSize);
    ++index;
  });
}

void SizeFitter::Arrange() {
  auto* content = node().Get<Measurable>();
  if (!content) return;
  const auto fit = [&](Axis axis) {
    Vec2 size = node().size();
    const float wanted = content->PreferredLength(axis) + extra_[axis];
    // The resize below can queue this fitter again; the second run then ends here.
    if (std::abs(wanted - size[axis]) <= kFitTolerance) return;
    size[axis] = wanted;
    node().setSize(size);
  };
  // Width goes first, because the height may depend on it, as with wrapped text.
  if (fit_ != Fit::Height) fit(kHorizontal);
  if (fit_ != Fit::Width) fit(kVertical);
}

}  // namespace engine
