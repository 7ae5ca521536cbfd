#include "engine/ui/line_renderer.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/render/disc.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

// The line ends this far up the disc's field; the rest of each quad is room for a smooth edge.
constexpr float kEdge = 0.25f;

// A band whose every cross-section is the line through the middle of the disc.
void AddSegment(DrawList& list, Vec2 from, Vec2 to, float reach, const Paint& paint) {
  const Vec2 along = to - from;
  const float length = std::hypot(along.x, along.y);
  if (length <= 0) return;
  const Vec2 side = Vec2(-along.y, along.x) * (reach / length);
  list.AddQuad({from - side, to - side, to + side, from + side}, {kBottom, kBottom, kTop, kTop}, paint);
}

}  // namespace

void LineRenderer::Draw(DrawList& list) {
  if (points.empty() || width <= 0) return;
  const Paint paint{
      .texture = DiscField(), .color = color().WithAlpha(color().a * node().worldOpacity()), .edge = kEdge};
  const float reach = width / 2 * Screen::CanvasUnit() / (1 - kEdge);

  list.BeginUnion();
  for (std::size_t i = 0; i < points.size(); ++i) {
    list.AddQuad(Affine(), Rect::Around(points[i], Vec2(2 * reach)), UvRect(), paint);
    if (i > 0) AddSegment(list, points[i - 1], points[i], reach, paint);
  }
  list.EndUnion();
}

}  // namespace engine
