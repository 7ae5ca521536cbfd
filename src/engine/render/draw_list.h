#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace engine {

// How a quad is coloured.
struct Paint {
  // Null for plain colour. It must live until the list has been drawn.
  const Texture* texture = nullptr;
  Color color;
  // For a distance field: the value (0 to 1) at which the shape ends, and how far to each side of that value it fades.
  // The edge is anti-aliased at any scale without softness. A lower edge gives a fatter shape, such as an outline.
  float edge = 0.5f;
  float softness = 0;
  // Adds light instead of covering what is behind.
  bool additive = false;
};

// Texture coordinates at a quad's top left and bottom right corners.
struct UvRect {
  Vec2 topLeft{0};
  Vec2 bottomRight{1};
};

// The quads of one frame, back to front, in world units. Sprites, text and plain colour share a batch, which the back
// end draws with one call. Clearing keeps the memory, so a steady frame allocates nothing.
class DrawList {
 public:
  static constexpr int kSlots = 4;
  static constexpr std::uint8_t kNoTexture = kSlots;

  // Four to a quad: bottom left, bottom right, top right, top left.
  struct Vertex {
    struct Style {
      std::array<std::uint8_t, 4> color;  // Not premultiplied.
      std::uint8_t slot;
      std::uint8_t edge;  // Zero unless the texture is a distance field.
      std::uint8_t softness;
      std::uint8_t covers;  // Zero when additive.
    };
    Vec2 position;
    Vec2 uv;
    Style style;
  };

  struct Batch {
    int firstQuad = 0;
    int quadCount = 0;
    std::array<const Texture*, kSlots> textures{};
    std::optional<Rect> clip;
    bool isUnion = false;
  };

  void Clear();
  // Cuts the quads that follow to a world rectangle.
  void SetClip(const std::optional<Rect>& clip);
  // Where the quads between these two calls overlap they cover only once, so a translucent shape can be made of pieces.
  // They must all have the same colour and texture.
  void BeginUnion();
  void EndUnion();

  // Adds `rect`, given in the space that `transform` maps to the world.
  void AddQuad(const Affine& transform, const Rect& rect, const UvRect& uv, const Paint& paint);
  // Adds any convex quad, from its world corners and their texture coordinates in the order of the vertices.
  void AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Paint& paint);

  std::span<const Vertex> vertices() const { return {vertices_.data(), quadCount_ * 4u}; }
  std::span<const Batch> batches() const { return batches_; }

 private:
  void OpenBatch();
  std::uint8_t SlotFor(const Texture* texture);

  std::vector<Vertex> vertices_;  // Only grows; the first quadCount_ quads are in use.
  int quadCount_ = 0;
  std::vector<Batch> batches_;
  std::optional<Rect> clip_;
  bool inUnion_ = false;
  bool batchIsOpen_ = false;
};

}  // namespace engine
