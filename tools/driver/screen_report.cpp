/*
 * Reports what is on the screen, taken from the draw order. ActiveNodes lists the nodes, and
 * DescribeNode turns one into JSON with its path, its components, its place in screenshot pixels
 * and what it shows.
 */
#include "driver/screen_report.h"

#include <nlohmann/json.hpp>

#include "engine/core/screen.h"
#include "engine/input/pointer.h"
#include "engine/ui/draw_order.h"

namespace Lexivo {

std::vector<Node*> ActiveNodes() {
  std::vector<Node*> nodes;
  for (const DrawEntry& entry : DrawOrder()) {
    // A node with several entries in a row is listed once; only the last one added is compared.
    if (nodes.empty() || nodes.back() != entry.node) nodes.push_back(entry.node);
  }
  return nodes;
}

std::vector<std::string> ComponentNames(const Node& node) {
  std::vector<std::string> names;
  for (const auto& owned : node.components()) {
    const Component& component = *owned;
    const std::string name = TypeName(typeid(component));
    // Cuts at the last colon before any template argument: "a::B<c::D>" gives "B<c::D>". A name
    // without a colon stays whole, as npos + 1 is 0.
    names.push_back(name.substr(name.rfind(':', name.find('<')) + 1));
  }
  return names;
}

nlohmann::json DescribeNode(const Node& node) {
  const Rect bounds = node.worldBounds();
  const Vec2 low = Screen::FromWorld(bounds.min), high = Screen::FromWorld(bounds.max);
  nlohmann::json entry = {{"path", node.Path()}, {"components", ComponentNames(node)}};
  // The engine's y points up, so the top comes from the higher edge: on a screen 1920 high, a node
  // from 100 to 300 gets top 1620 and height 200.
  entry["rect"] = {std::lround(low.x), std::lround(Screen::Size().y - high.y), std::lround(high.x - low.x),
                   std::lround(high.y - low.y)};
  if (const auto* graphic = node.Get<Graphic>(); graphic && graphic->isLive()) {
    if (!graphic->SpriteName().empty()) entry["sprite"] = graphic->SpriteName();
    if (!graphic->PlainText().empty()) entry["text"] = graphic->PlainText();
  }
  if (IsTappable(node)) entry["tappable"] = true;
  return entry;
}

}  // namespace Lexivo
