#pragma once

#include <memory>

#include "engine/render/gl/programs.h"
#include "engine/render/gl/surface.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/renderer.h"

namespace engine::gl {

// How batches become draw calls.
enum class Batching {
  Whole,  // One call a batch.
  // One call for each run of quads with the same texture. A renderer on the CPU pays little for a call, but pays for
  // every branch of a shader at every pixel.
  ByTexture,
};

// Draws with OpenGL ES 3 in the surface's context.
class Backend : public RenderBackend {
 public:
  // Unless told, it takes the batching that suits the renderer.
  explicit Backend(std::unique_ptr<Surface> surface, std::optional<Batching> batching = std::nullopt);

  void Draw(const DrawList& list, const Rect& viewport) override;
  Bitmap Capture(const DrawList& list, int width, int height) override;
  // Draws one quad of each kind, so that the shaders are built before play and not in the middle of it, and then
  // lets the shader compiler free what it holds.
  void WarmUp();
  // Drawing into `viewport` is to come: pages of sprites can be unpacked for it ahead.
  void Expect(const Rect& viewport);

 private:
  void Render(const DrawList& list, const Rect& viewport, bool upsideDown);
  void SendQuads(std::span<const DrawList::Vertex> vertices);
  void Clip(const std::optional<Rect>& clip, const Rect& viewport) const;
  void DrawWhole(const DrawList::Batch& batch);
  void DrawByTexture(const DrawList::Batch& batch, std::span<const DrawList::Vertex> vertices);
  void DrawUnion(const DrawList::Batch& batch);
  void DrawQuads(Program program, int first, int count);

  std::unique_ptr<Surface> surface_;
  Batching batching_;
  Programs programs_;
  TextureCache textures_;
  Vec2 worldToClip_{0};
  std::size_t indexedVertices_ = 0;
};

}  // namespace engine::gl
