#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {

// Gives its subtree a place of its own in the drawing and hit order: by sorting layer, then by order, then the tree.
// The layers are those of LaunchOptions::sortingLayers; outside any canvas things are at "Default", 0.
class Canvas : public Component {
 public:
  explicit Canvas(std::string sortingLayer = "Default", int sortingOrder = 0)
      : sortingLayer_(std::move(sortingLayer)), sortingOrder_(sortingOrder) {}
  // For Copy: a copy sorts after the same host as its original, drawn and hit-tested alike, or after the host's copy
  // where the host was copied with it.
  Canvas(const Canvas& original);

  const std::string& sortingLayer() const { return sortingLayer_; }
  int sortingOrder() const { return sortingOrder_; }
  // While false the subtree sorts with what is around it.
  bool overrideSorting() const { return overrideSorting_; }
  void setOverrideSorting(bool overrides);
  // Also turns overrideSorting on.
  void SetSorting(std::string layer, int order);
  // Draws the subtree, and hit-tests it, as though it were the last child of `host`: above everything of the host's,
  // below whatever follows the host at its layer and order, such as a later dialog. A scene root's followers come
  // after its top-level nodes. While the host is gone or inactive the subtree sorts by its own layer and order where
  // it stands. Several that follow one host go in the order in which they began to: one that changes host, or follows
  // again after SetSorting, goes after the new host's others, and the same host again keeps its place. A subtree is
  // drawn where its parents and hosts lead (LeadsTo), so a host that leads back into it, active or not, throws
  // std::logic_error and changes nothing; Node::SetParent refuses a move that would close such a loop. Also turns
  // overrideSorting on; SetSorting ends it.
  void SortAfter(const Node& host);
  // Throws as SortAfter would for a canvas on `follower`: for a caller that adds the canvas only once it is accepted.
  static void CheckHost(const Node& follower, const Node& host);
  const Node* sortsAfter() const { return host_.get(); }

 private:
  std::string sortingLayer_;
  int sortingOrder_;
  bool overrideSorting_ = true;
  Ref<const Node> host_;
};

// A canvas whose node covers the screen, in canvas units. It belongs at the top level or under unscaled nodes.
class ScreenCanvas : public Canvas {
 public:
  using Canvas::Canvas;

  void FitToScreen();
  void WhenAttached() override { FitToScreen(); }
};

}  // namespace engine
