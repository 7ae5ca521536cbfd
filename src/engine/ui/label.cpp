/*
 * Lays out a text when it is needed and draws it as layers of the same glyphs. Changes to text or
 * style only drop the cached layout; layout() builds it again on the next use, or when the node's
 * size has changed. Draw works from back to front, underlay, glow, outline and face, each layer
 * being the glyphs cut at another value of the distance field. A lower edge value reaches further
 * out from the letter. Links are hit-tested against the same layout that is drawn.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <utility>

#include "engine/core/screen.h"
#include "engine/input/pointer.h"
#include "engine/render/draw_list.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace engine {
namespace {

// Values of the distance field.
constexpr float kLetterEdge = 0.5f;
constexpr float kFieldPerEm = kLetterEdge * kPixelsPerEm / kFieldSpread;
constexpr float kLowestEdge = 0.04f;  // Any lower, and the corners of a glyph's quad would show.
constexpr float kGlowReach = 0.23f;
constexpr float kFullDilation = 0.3f;
constexpr float kFullSoftness = 0.25f;

// One copy of a text's glyphs.
struct Layer {
  Color color;
  float edge = kLetterEdge;
  float softness = 0;
  Vec2 offset{0};
  bool isFace = false;
};

// A tag replaces the face's colour, and only fades the layers behind it.
Color Tagged(const Layer& layer, const std::optional<Color>& tag, float opacity) {
  if (!tag) return layer.color.WithAlpha(layer.color.a * opacity);
  return (layer.isFace ? *tag : layer.color).WithAlpha(layer.color.a * tag->a * opacity);
}

void DrawLayer(DrawList& list, const TextLayout& layout, const Node& node, const Layer& layer, float opacity) {
  if (layer.color.a * opacity <= 0) return;
  const Affine& transform = node.worldTransform();
  const Vec2 origin = node.rect().min + layer.offset;
  // Leaves room for the softness below the edge. A full glow without outline has edge 0.5 - 0.23 =
  // 0.27 and softness 0.23, which is just the floor of 0.04 + 0.23; an outline would push it
  // lower.
  Paint paint{.edge = std::max(layer.edge, kLowestEdge + layer.softness), .softness = layer.softness};
  std::uint32_t page = 0;
  for (const PlacedGlyph& placed : layout.glyphs) {
    const Glyph& glyph = *placed.glyph;
    // The page number starts at 0, which may be a real page, so the missing texture is what marks
    // the first glyph.
    if (!paint.texture || glyph.page != page) paint.texture = &Font::Page(glyph), page = glyph.page;
    paint.color = Tagged(layer, placed.color, opacity);
    const Vec2 pen = origin + placed.pen;
    list.AddQuad(transform, {pen + glyph.quad.min * layout.fontSize, pen + glyph.quad.max * layout.fontSize},
                 {glyph.uv.min, glyph.uv.max}, paint);
  }
  if (!layer.isFace) return;
  for (const PlacedLink& link : layout.links) {
    list.AddQuad(transform, {origin + link.underline.min, origin + link.underline.max}, {},
                 {.color = Tagged(layer, link.color, opacity)});
  }
}

// Apart from Label, because a label that handled the pointer itself would take the taps of the button it lies on.
class LinkTaps final : public Component, public PointerHandler {
 public:
  explicit LinkTaps(Label& label) : label_(label) {}

  void OnPointerClick(const PointerEvent& event) override {
    if (!label_) return;
    if (const auto id = label_->LinkAt(event.position)) label_->onLinkClick(*id);
  }

 private:
  Ref<Label> label_;
};

}  // namespace

void Label::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Invalidate();
}

void Label::setStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  Invalidate();
}

void Label::setFontSize(float size) {
  if (std::exchange(style_.size, size) != size) Invalidate();
}

void Label::Invalidate() {
  // An empty box equals no size, so the next layout() call measures again. Several changes in a
  // row cost one layout.
  layoutBox_.reset();
  InvalidateLayout(node());
}

const TextLayout& Label::layout() const {
  if (layoutBox_ != node().size()) {
    layoutBox_ = node().size();
    layout_ = LayOutText(text_, style_, *layoutBox_);
  }
  return layout_;
}

float Label::PreferredLength(Axis axis) {
  TextStyle unshrunk = style_;
  unshrunk.minSize = 0;
  // The height depends on the node's present width, so the width must be settled first. The width
  // is measured without regard to the present size.
  return LayOutText(text_, unshrunk, {axis == kVertical ? node().size().x : 0, 0}).extent[axis];
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) const {
  // Subtracting the rectangle's corner gives the layout's own coordinates, to which DrawLayer adds
  // that corner.
  const Vec2 point = node().worldTransform().InversePoint(Screen::ToWorld(screenPoint)) - node().rect().min;
  for (const PlacedLink& link : layout().links) {
    if (link.area.Contains(point)) return link.id;
  }
  return std::nullopt;
}

void Label::EnableLinks() {
  raycastTarget = true;
  // A second LinkTaps would raise onLinkClick twice for one tap.
  if (!node().Get<LinkTaps>()) node().Add<LinkTaps>(*this);
}

void Label::Draw(DrawList& list) {
  const float opacity = node().worldOpacity() * color().a;
  if (opacity <= 0 || text_.empty() || style_.size <= 0) return;
  const TextLayout& text = layout();
  const auto draw = [&](const Layer& layer) { DrawLayer(list, text, node(), layer, opacity); };

  const float outlineWidth = outline.enabled ? outline.width : 0;
  // The width is taken relative to the style's size, not the shrunk one, so an outline keeps its
  // proportion to the letters. A width of 2 at size 40 is 0.05 em.
  const float outerEdge = kLetterEdge - outlineWidth / style_.size * kFieldPerEm;
  if (underlay.dilation > -1) {
    // Text of size 40 that was shrunk to 30 has its underlay offset scaled by 0.75 as well.
    draw({underlay.color, outerEdge - underlay.dilation * kFullDilation, underlay.softness * kFullSoftness,
          underlay.offset * (text.fontSize / style_.size)});
  }
  if (glow.power > 0) {
    const float power = std::min(glow.power, 1.f);
    draw({glow.color.WithAlpha(glow.color.a * power), outerEdge - kGlowReach * power, kGlowReach * power});
  }
  if (outlineWidth > 0) {
    // A fading face lets the outline's body show through, so the outline fades faster.
    draw({outline.color.WithAlpha(outline.color.a * opacity), outerEdge});
  }
  // The opacity already contains the colour's alpha, which would otherwise count twice.
  draw({.color = color().WithAlpha(1), .isFace = true});
}

std::string Label::PlainText() const { return Markup::Parse(text_, style_.richText).PlainText(); }

}  // namespace engine
