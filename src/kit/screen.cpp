#include "kit/screen.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace kit {
namespace {

using engine::Vec2;

constexpr std::string_view kScenerySprites[] = {"backdrop_dawn", "backdrop_fields", "backdrop_desert", "backdrop_study",
                                                "backdrop_garden"};

}  // namespace

Node& Screen(Node& node, std::string sortingLayer, int sortingOrder) {
  node.Add<engine::ScreenCanvas>(std::move(sortingLayer), sortingOrder);
  const Vec2 room = node.size() / engine::Screen::kReferenceSize;
  const float fit = std::min(room.x, room.y);
  node.setSize(node.size() / fit);
  node.setLocalScale(node.localScale() * fit);
  return node;
}

Piece<Image> Backdrop(Node& screen, Scenery scenery, float shade) {
  Piece<Image> backdrop = Picture(screen, kScenerySprites[static_cast<int>(scenery)]).Named("Backdrop");
  // At its own size it covers 3:4 to 9:21, and its horizon stays where layouts expect it. It grows only beyond those.
  const Vec2 own = backdrop.node().size();
  backdrop.Size(std::max(own.x, screen.size().x), std::max(own.y, screen.size().y));
  backdrop->fit = engine::ImageFit::Cover;
  if (shade > 0) Shade(backdrop, kNight.WithAlpha(shade));
  return backdrop;
}

}  // namespace kit
