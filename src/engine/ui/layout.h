#pragma once

#include "engine/scene/node.h"

namespace engine {

// Also the index of a Vec2's component.
enum Axis { kHorizontal, kVertical };

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 total() const { return {left + right, top + bottom}; }
};

// A component that knows how much room its content wants. It calls InvalidateLayout when that changes.
class Measurable {
 public:
  // The height may depend on the node's present width.
  virtual float PreferredLength(Axis axis) = 0;

 protected:
  ~Measurable() = default;
};

// Places or sizes nodes in the layout step of a frame in which its node or that node's children changed.
class Layout : public Component {
 public:
  Layout() = default;
  Layout(const Layout& original) : Component(original) {}

  void Invalidate();

  void WhenActivated() override { Invalidate(); }
  void WhenResized() override { Invalidate(); }
  void WhenChildrenChanged() override { Invalidate(); }

 private:
  friend void UpdateLayouts();
  virtual void Arrange() = 0;

  bool pending_ = false;
};

// Has the layouts on a node run again.
void InvalidateLayout(const Node& node);
// Runs every layout that is due. The frame loop calls it; call it yourself to read sizes and places at once.
void UpdateLayouts();

// Makes the layout of its node's parent pass over the node.
class IgnoreLayout : public Component {};

struct LineStyle {
  float spacing = 0;
  Padding padding;
  // Where the children gather when there is room to spare: kTop, kLeft and so on.
  Vec2 alignment = kCenter;
  // Makes the children as wide as a column, or as high as a row. Otherwise they keep their sizes.
  bool stretchAcross = false;
};

// Lines up the active children, and anchors them at the top left.
class LineLayout : public Layout, public Measurable {
 public:
  const LineStyle& style() const { return style_; }
  void setStyle(const LineStyle& style);
  float PreferredLength(Axis axis) override;

 protected:
  LineLayout(Axis along, const LineStyle& style) : along_(along), style_(style) {}

 private:
  void Arrange() override;

  Axis along_;
  LineStyle style_;
};

// From left to right: `node.Add<RowLayout>(LineStyle{.spacing = 12})`.
class RowLayout : public LineLayout {
 public:
  explicit RowLayout(const LineStyle& style = {}) : LineLayout(kHorizontal, style) {}
};

// From top to bottom.
class ColumnLayout : public LineLayout {
 public:
  explicit ColumnLayout(const LineStyle& style = {}) : LineLayout(kVertical, style) {}
};

struct GridStyle {
  Vec2 cellSize{100, 100};
  Vec2 spacing{0};
  Padding padding;
  Vec2 alignment = kCenter;
  // With 0, as many as fit the width.
  int columns = 0;
};

// Puts the active children in equal cells, from left to right and top to bottom, and anchors them at the top left.
class GridLayout : public Layout, public Measurable {
 public:
  explicit GridLayout(const GridStyle& style = {}) : style_(style) {}

  const GridStyle& style() const { return style_; }
  void setStyle(const GridStyle& style);
  Vec2 cellSize() const { return style_.cellSize; }
  Vec2 spacing() const { return style_.spacing; }
  // How many cells a row holds; at least 1.
  int ColumnCount() const;
  float PreferredLength(Axis axis) override;

 private:
  void Arrange() override;
  Vec2 BlockSize() const;

  GridStyle style_;
};

enum class Fit { Width, Height, Both };

// Sizes its node to what the Measurable on it wants (a layout or a label), plus `extra`.
class SizeFitter : public Layout {
 public:
  explicit SizeFitter(Fit fit = Fit::Both, Vec2 extra = Vec2(0)) : fit_(fit), extra_(extra) {}

 private:
  void Arrange() override;

  Fit fit_;
  Vec2 extra_;
};

}  // namespace engine
