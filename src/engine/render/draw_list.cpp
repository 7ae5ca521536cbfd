/*
 * Gathers a frame's quads in one vertex array and divides them into batches, each with one clip,
 * one union setting and up to four textures. A change of clip or union only closes the current
 * batch; the next visible quad opens another, so no batch stays empty.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

void DrawList::Clear() {
  quadCount_ = 0;
  batches_.clear();
  clip_.reset();
  inUnion_ = false;
  batchIsOpen_ = false;
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
  if (clip == clip_) return;
  clip_ = clip;
  batchIsOpen_ = false;
}

void DrawList::BeginUnion() {
  inUnion_ = true;
  batchIsOpen_ = false;
}

void DrawList::EndUnion() {
  inUnion_ = false;
  batchIsOpen_ = false;
}

void DrawList::AddQuad(const Affine& transform, const Rect& rect, const UvRect& uv, const Paint& paint) {
  const Vec2 corner = transform.Point(rect.min);
  const Vec2 across = Vec2(transform.x) * (rect.max.x - rect.min.x);
  const Vec2 up = Vec2(transform.y) * (rect.max.y - rect.min.y);
  // Corners run from the bottom left anticlockwise, while the texture rectangle is given from its
  // top left, hence the mixed pairs.
  AddQuad({corner, corner + across, corner + across + up, corner + up},
          {Vec2(uv.topLeft.x, uv.bottomRight.y), uv.bottomRight, Vec2(uv.bottomRight.x, uv.topLeft.y), uv.topLeft},
          paint);
}

void DrawList::AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Paint& paint) {
  const auto [r, g, b, a] = paint.color;
  Vertex::Style style{.color = {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}, .covers = !paint.additive};
  // Leaves before a batch is opened or a texture slot taken.
  if (style.color[3] == 0) return;
  if (!batchIsOpen_) OpenBatch();
  // Must come before quadCount_ grows: it may open a batch, which starts at the current count.
  style.slot = SlotFor(paint.texture);
  if (paint.texture && paint.texture->shape().format == PixelFormat::DistanceField) {
    // At least 1, because 0 marks a quad that is not a distance field.
    style.edge = std::max<std::uint8_t>(ToByte(paint.edge), 1);
    style.softness = ToByte(paint.softness);
  }

  const std::size_t first = quadCount_++ * 4;
  // Grows from 0 to 1024 vertices, or 256 quads, then doubles.
  if (first == vertices_.size()) vertices_.resize(std::max<std::size_t>(first * 2, 1024));
  for (int i = 0; i < 4; ++i) vertices_[first + i] = {corners[i], uvs[i], style};
  ++batches_.back().quadCount;
}

void DrawList::OpenBatch() {
  batches_.push_back({.firstQuad = quadCount_, .clip = clip_, .isUnion = inUnion_});
  batchIsOpen_ = true;
}

std::uint8_t DrawList::SlotFor(const Texture* texture) {
  if (!texture) return kNoTexture;
  auto& textures = batches_.back().textures;
  for (std::uint8_t slot = 0; slot < kSlots; ++slot) {
    // Slots fill in order, so the first free one proves the texture is new to this batch. A fifth
    // texture starts another batch.
    if (!textures[slot]) textures[slot] = texture;
    if (textures[slot] == texture) return slot;
  }
  OpenBatch();
  batches_.back().textures[0] = texture;
  return 0;
}

}  // namespace engine
