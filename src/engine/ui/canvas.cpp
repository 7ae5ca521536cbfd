#include "engine/ui/canvas.h"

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

void Canvas::SortAfter(const Node& host) {
  host_ = host;
  AddFollower(*this);
  setOverrideSorting(true);
}

void ScreenCanvas::FitToScreen() {
  const Vec2 size = Screen::CanvasSize();
  node().Anchor(kCenter).Pivot(kCenter).At(0, 0).Size(size.x, size.y).Scaled(Screen::CanvasUnit());
}

}  // namespace engine
