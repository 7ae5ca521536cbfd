#include "engine/ui/draw_order.h"

#include <algorithm>
#include <tuple>

#include "engine/core/static.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// A subtree drawn as though it were the last child of its host.
struct Following {
  const Node* host;
  Node* follower;
};

struct State {
  std::vector<std::string> layers{"Default"};
  std::vector<DrawEntry> entries;
  std::vector<Ref<const Canvas>> followers;
  std::vector<Following> following;  // Of this sorting: only those whose host shows.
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

bool FollowsAShowingHost(const Canvas& canvas) {
  const Node* host = canvas.sortsAfter();
  return host && host->activeInTree() && OwnSorting(canvas.node()) == &canvas;
}

// Found before the walk, since a follower may come before its host in the tree.
void FindFollowing() {
  auto& followers = state->followers;
  std::erase_if(followers, [](const Ref<const Canvas>& canvas) { return !canvas || !canvas->sortsAfter(); });
  state->following.clear();
  for (const auto& canvas : followers) {
    if (FollowsAShowingHost(*canvas)) state->following.push_back({canvas->sortsAfter(), &canvas->node()});
  }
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

void Visit(Node& node, DrawEntry entry, bool afterItsHost = false);

// What is drawn as part of `node`, after its own graphics: its children, then what sorts after it.
void VisitBelow(const Node& node, const DrawEntry& entry) {
  for (Node* child : node.children()) Visit(*child, entry);
  for (const Following& following : state->following) {
    if (following.host == &node) Visit(*following.follower, entry, true);
  }
}

// `entry` arrives with what the node inherits; a follower, with what its host has, and it leaves the host's masks.
void Visit(Node& node, DrawEntry entry, bool afterItsHost) {
  if (!node.activeInTree()) return;
  entry.node = &node;
  if (const Canvas* canvas = OwnSorting(node)) {
    const bool follows = FollowsAShowingHost(*canvas);
    if (follows && !afterItsHost) return;
    if (!follows) {
      entry.layer = LayerIndex(canvas->sortingLayer());
      entry.order = canvas->sortingOrder();
    }
    entry.mask = nullptr;
  }
  AppendGraphics(entry);
  if (Mask* mask = Live<Mask>(node)) entry.mask = mask;
  VisitBelow(node, entry);
}

}  // namespace

std::span<const DrawEntry> DrawOrder() {
  auto& entries = state->entries;
  if (!std::exchange(state->stale, false)) return entries;
  entries.clear();
  FindFollowing();
  // The roots draw nothing of their own; what sorts after one comes after its top-level nodes.
  for (const Node* root : {&Scenes::Root(), &Scenes::KeptRoot()}) VisitBelow(*root, {.layer = LayerIndex("Default")});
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

void AddFollower(const Canvas& canvas) {
  auto& followers = state->followers;
  std::erase(followers, Ref(canvas));
  followers.emplace_back(canvas);
  InvalidateDrawOrder();
}

bool LeadsTo(const Node& from, const Node& to) {
  // Most trees have no follower, and SetParent runs for every pooled and listed item.
  if (state->followers.empty()) return from.IsWithin(to);
  std::vector<const Node*> reached{&from};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    if (reached[i]->IsWithin(to)) return true;
    for (const auto& canvas : state->followers) {
      const Node* host = canvas ? canvas->sortsAfter() : nullptr;
      if (host && reached[i]->IsWithin(canvas->node()) && std::ranges::find(reached, host) == reached.end()) {
        reached.push_back(host);
      }
    }
  }
  return false;
}

}  // namespace engine
