#include "engine/ui/draw_order.h"

#include <algorithm>
#include <tuple>

#include "engine/core/static.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

struct State {
  std::vector<std::string> layers{"Default"};
  std::vector<DrawEntry> entries;
  bool stale = true;
};
Static<State> state;

// An unknown layer sorts above all others.
int LayerIndex(std::string_view name) {
  const auto& layers = state->layers;
  return static_cast<int>(std::find(layers.begin(), layers.end(), name) - layers.begin());
}

template <class T>
T* Live(const Node& node) {
  T* component = node.Get<T>();
  return component && component->isLive() ? component : nullptr;
}

const Canvas* OwnSorting(const Node& node) {
  const Canvas* canvas = Live<Canvas>(node);
  return canvas && canvas->overrideSorting() ? canvas : nullptr;
}

void Append(DrawEntry entry) {
  entry.treeIndex = static_cast<int>(state->entries.size());
  state->entries.push_back(entry);
}

void AppendGraphics(DrawEntry entry) {
  for (const auto& component : entry.node->components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (!graphic || !graphic->isLive()) continue;
    entry.graphic = graphic;
    Append(entry);
  }
  if (!entry.graphic) Append(entry);
}

// `entry` arrives with what the node inherits.
void Visit(Node& node, DrawEntry entry) {
  if (!node.activeInTree()) return;
  entry.node = &node;
  if (const Canvas* canvas = OwnSorting(node)) {
    entry.layer = LayerIndex(canvas->sortingLayer());
    entry.order = canvas->sortingOrder();
    entry.mask = nullptr;
  }
  AppendGraphics(entry);
  if (Mask* mask = Live<Mask>(node)) entry.mask = mask;
  for (Node* child : node.children()) Visit(*child, entry);
}

}  // namespace

std::span<const DrawEntry> DrawOrder() {
  auto& entries = state->entries;
  if (!std::exchange(state->stale, false)) return entries;
  entries.clear();
  const DrawEntry top{.layer = LayerIndex("Default")};
  for (const Node* root : {&Scenes::Root(), &Scenes::KeptRoot()}) {
    for (Node* node : root->children()) Visit(*node, top);
  }
  std::sort(entries.begin(), entries.end(), [](const DrawEntry& a, const DrawEntry& b) {
    return std::tie(a.layer, a.order, a.treeIndex) < std::tie(b.layer, b.order, b.treeIndex);
  });
  return entries;
}

Rect ClipRect(const Mask& mask) {
  Rect clip = mask.node().worldBounds();
  for (const Node* node = &mask.node(); node->parent() && !OwnSorting(*node); node = node->parent()) {
    if (Live<Mask>(*node->parent())) clip = clip.Intersection(node->parent()->worldBounds());
  }
  return clip;
}

void SetSortingLayers(std::vector<std::string> backToFront) {
  state->layers = std::move(backToFront);
  InvalidateDrawOrder();
}

void InvalidateDrawOrder() { state->stale = true; }

}  // namespace engine
