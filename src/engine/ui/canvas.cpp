/*
 * Holds how a subtree sorts and marks the draw order stale when that changes. A canvas goes by its
 * own layer and order, or follows a host once SortAfter has set one. AddFollower registers a
 * canvas that has a host, since the draw order looks for followers in that list.
 */
#include "engine/ui/canvas.h"

#include <stdexcept>

#include "engine/core/screen.h"
#include "engine/ui/draw_order.h"

namespace engine {

void Canvas::setOverrideSorting(bool overrides) {
  overrideSorting_ = overrides;
  InvalidateDrawOrder();
}

void Canvas::SetSorting(std::string layer, int order) {
  sortingLayer_ = std::move(layer);
  sortingOrder_ = order;
  host_ = nullptr;
  setOverrideSorting(true);
}

Canvas::Canvas(const Canvas& original)
    : Component(original),
      sortingLayer_(original.sortingLayer_),
      sortingOrder_(original.sortingOrder_),
      overrideSorting_(original.overrideSorting_),
      host_(original.host_) {
  // The list holds the original, not the copy, so the copy has to register itself.
  if (original.host_) AddFollower(*this);
}

void Canvas::SortAfter(const Node& host) {
  CheckHost(node(), host);
  if (host_ != Ref(host)) {
    host_ = host;
    AddFollower(*this);
  }
  setOverrideSorting(true);
}

void Canvas::CheckHost(const Node& follower, const Node& host) {
  if (LeadsTo(host, follower)) {
    throw std::logic_error("a subtree cannot sort after a node that leads back into it: " + host.Path());
  }
}

void ScreenCanvas::FitToScreen() {
  const Vec2 size = Screen::CanvasSize();
  node().Anchor(kCenter).Pivot(kCenter).At(0, 0).Size(size.x, size.y).Scaled(Screen::CanvasUnit());
}

}  // namespace engine
