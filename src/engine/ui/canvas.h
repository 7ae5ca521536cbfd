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

  const std::string& sortingLayer() const { return sortingLayer_; }
  int sortingOrder() const { return sortingOrder_; }
  // While false the subtree sorts with what is around it.
  bool overrideSorting() const { return overrideSorting_; }
  void setOverrideSorting(bool overrides);
  // Also turns overrideSorting on.
  void SetSorting(std::string layer, int order);

 private:
  std::string sortingLayer_;
  int sortingOrder_;
  bool overrideSorting_ = true;
};

// A canvas whose node covers the screen, in canvas units. It belongs at the top level or under unscaled nodes.
class ScreenCanvas : public Canvas {
 public:
  using Canvas::Canvas;

  void FitToScreen();
  void WhenAttached() override { FitToScreen(); }
};

}  // namespace engine
