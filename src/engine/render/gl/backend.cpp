/*
 * Turns a DrawList into OpenGL ES 3 calls. Draw and Capture both go through Render, which sets the
 * scale, clears the target and uploads all the vertices at once, then clips and draws the batches
 * in list order, since later quads blend over earlier ones. A batch becomes a two-pass union, a
 * single call or one call per run of like quads. The buffers, vertex layout and blending set up in
 * the constructor are relied on by every later draw, so a step that changes blending or the colour
 * mask must put it back.
 */
#include "engine/render/gl/backend.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "engine/core/screen.h"

namespace engine::gl {
namespace {

using Vertex = DrawList::Vertex;

// Two triangles that share the diagonal from corner 0 to corner 2. Quad 2, for example, owns
// vertices 8 to 11 and is drawn as 8, 9, 10 and 8, 10, 11.
constexpr GLuint kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr int kIndicesPerQuad = std::size(kQuadIndices);

Batching SuitableBatching() {
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"}) {
    if (renderer.find(software) != std::string_view::npos) return Batching::ByTexture;
  }
  return Batching::Whole;
}

// GL takes an offset into the bound buffer in the form of a pointer.
const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// The attribute remembers the array buffer bound at this moment, so the vertex buffer must be
// bound first. Normalized bytes reach the shader as 0 to 1, others as their plain number.
void DescribeAttribute(GLuint location, int components, GLenum type, bool normalized, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, normalized, sizeof(Vertex), BufferOffset(offset));
}

// The shaders put out colour already multiplied by alpha, so the source is added whole.
void BlendPremultiplied() { glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); }

// The slot is checked first because kNoTexture is not an index into the batch's textures.
const Texture* TextureOf(const DrawList::Batch& batch, const Vertex& vertex) {
  return vertex.style.slot == DrawList::kNoTexture ? nullptr : batch.textures[vertex.style.slot];
}

Program ProgramFor(const Texture* texture) {
  if (!texture) return Program::Plain;
  return texture->shape().format == PixelFormat::DistanceField ? Program::Field : Program::Picture;
}

// True when a quad replaces what is behind it. One that does not cover gets a tint alpha of 0 in
// the vertex shader, so it adds its light to the background and must be blended.
bool HidesBackground(const Texture* texture, const Vertex& vertex) {
  return texture && texture->shape().format == PixelFormat::OpaqueColor && vertex.style.color[3] == 255 &&
         vertex.style.covers;
}

// While it lives, drawing goes to it instead of the window.
class CaptureTarget {
 public:
  CaptureTarget(int width, int height) {
    glGenRenderbuffers(1, &pixels_);
    glBindRenderbuffer(GL_RENDERBUFFER, pixels_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels_);
  }
  CaptureTarget(const CaptureTarget&) = delete;
  // Deleting the bound framebuffer makes the binding fall back to the default one, so drawing
  // returns to the window.
  ~CaptureTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &pixels_);
  }

 private:
  GLuint pixels_ = 0;
  GLuint framebuffer_ = 0;
};

}  // namespace

// The order of the members matters: the surface comes first because SuitableBatching needs its
// current context, and batching_ comes before textures_, which reads it to decide whether to blend
// levels.
Backend::Backend(std::unique_ptr<Surface> surface, std::optional<Batching> batching)
    : surface_(std::move(surface)),
      batching_(batching.value_or(SuitableBatching())),
      textures_(batching_ == Batching::Whole) {
  // These stay bound for as long as the context lives.
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  DescribeAttribute(0, 2, GL_FLOAT, false, offsetof(Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, false, offsetof(Vertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, style.color));
  // Reads four bytes in a row from slot on, as slot, edge, softness and covers, so those fields
  // must stay adjacent and in that order.
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, style.slot));
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  BlendPremultiplied();
  // The alpha of 1 matters: DrawUnion takes minimums against it.
  glClearColor(0, 0, 0, 1);
}

void Backend::Draw(const DrawList& list, const Rect& viewport) { Render(list, viewport, false); }

Bitmap Backend::Capture(const DrawList& list, int width, int height) {
  const CaptureTarget target(width, height);
  // If this throws, the target's destructor still runs and gives drawing back to the window.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("the screen cannot be captured at this size");
  }
  // OpenGL hands the bottom row back first, and a bitmap starts with the top one.
  Render(list, {Vec2(0), Vec2(width, height)}, true);
  Bitmap bitmap(width, height, false);
  const std::span<std::uint8_t> bytes = bitmap.bytes();
  // Rows of four-byte pixels already meet the default pack alignment of 4, so no padding lands
  // between them.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  // Blending may round alpha down a step.
  for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
  return bitmap;
}

// When batching by texture, the first three quads take Plain, Field and Picture; otherwise they
// all go through Any. The union quad adds UnionShape and UnionColor.
void Backend::WarmUp() {
  constexpr int kSide = 8;
  const auto field = Texture::Make({kSide, kSide, PixelFormat::DistanceField});
  const auto atlas = Texture::Make({kSide, kSide, PixelFormat::Color, 2});
  const Texture* const textures[] = {nullptr, field.get(), atlas.get()};
  DrawList list;
  for (const Texture* texture : textures) list.AddQuad(Affine(), Screen::WorldRect(), {}, {.texture = texture});
  list.BeginUnion();
  list.AddQuad(Affine(), Screen::WorldRect(), {}, {.texture = field.get()});
  Draw(list, {Vec2(0), Vec2(kSide)});
  // Every shader is built now, so the compiler's library of built-in functions can go: megabytes, in some drivers.
  glReleaseShaderCompiler();
}

void Backend::Expect(const Rect& viewport) { textures_.SetPixelsPerUnit(viewport.size().y / Screen::CanvasSize().y); }

void Backend::Render(const DrawList& list, const Rect& viewport, bool upsideDown) {
  textures_.FreeEnded();
  Expect(viewport);
  // The world is centred on the origin, so a scale is enough: in a world 16 wide, x = 8 becomes 8
  // * 2 / 16 = 1, the right edge. A negative y flips the rows for a capture.
  worldToClip_ = Vec2(2, upsideDown ? -2 : 2) / Screen::WorldRect().size();
  glViewport(viewport.min.x, viewport.min.y, viewport.size().x, viewport.size().y);
  // Clearing obeys the scissor, so a clip left by the last batch of the previous frame would keep
  // the rest of the target from being cleared.
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
  SendQuads(list.vertices());
  for (const DrawList::Batch& batch : list.batches()) {
    Clip(batch.clip, viewport);
    if (batch.isUnion) {
      DrawUnion(batch);
    } else if (batching_ == Batching::Whole) {
      DrawWhole(batch);
    } else {
      DrawByTexture(batch, list.vertices());
    }
  }
}

// The index pattern is the same for every list, so it is rebuilt only when a list outgrows it, and
// then for twice the vertices. A list of 100 vertices makes indices for 200, and lists up to that
// size reuse them.
void Backend::SendQuads(std::span<const Vertex> vertices) {
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  if (vertices.size() <= indexedVertices_) return;
  indexedVertices_ = vertices.size() * 2;
  std::vector<GLuint> indices;
  for (GLuint first = 0; first < indexedVertices_; first += 4) {
    for (GLuint corner : kQuadIndices) indices.push_back(first + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void Backend::Clip(const std::optional<Rect>& clip, const Rect& viewport) const {
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  const auto toPixel = [&](Vec2 world) {
    const Vec2 point = viewport.center() + world * worldToClip_ * viewport.size() / 2.f;
    // Edges are rounded rather than sizes, so two clips that share an edge in the world meet on
    // the same pixel.
    return Vec2(std::round(point.x), std::round(point.y));
  };
  const Vec2 from = toPixel(clip->min), to = toPixel(clip->max);
  glEnable(GL_SCISSOR_TEST);
  // In a capture y is flipped and the clip's minimum lands above its maximum, hence the min and
  // abs. The x axis is not flipped.
  glScissor(from.x, std::min(from.y, to.y), to.x - from.x, std::abs(to.y - from.y));
}

void Backend::DrawWhole(const DrawList::Batch& batch) {
  for (int slot = 0; slot < DrawList::kSlots; ++slot) {
    if (batch.textures[slot]) textures_.Bind(slot, *batch.textures[slot]);
  }
  DrawQuads(Program::Any, batch.firstQuad, batch.quadCount);
}

// Only neighbours are joined, which keeps the painting order: textures A, A, B, A make three
// calls. A quad's first vertex speaks for all four.
void Backend::DrawByTexture(const DrawList::Batch& batch, std::span<const Vertex> vertices) {
  const auto kindOf = [&](int quad) {
    const Vertex& vertex = vertices[quad * 4];
    const Texture* texture = TextureOf(batch, vertex);
    return std::pair(texture, HidesBackground(texture, vertex));
  };
  const int end = batch.firstQuad + batch.quadCount;
  for (int first = batch.firstQuad, next = first; first < end; first = next) {
    const auto kind = kindOf(first);
    while (next < end && kindOf(next) == kind) ++next;
    const auto [texture, opaque] = kind;
    if (texture) textures_.Bind(0, *texture);
    if (opaque) glDisable(GL_BLEND);
    DrawQuads(ProgramFor(texture), first, next - first);
    if (opaque) glEnable(GL_BLEND);
  }
}

// The target's alpha is otherwise always 1. The first pass lowers it to what the most covering quad leaves of each
// pixel. The second mixes the colour in by that and puts the 1 back, so that no later quad adds any more.
void Backend::DrawUnion(const DrawList::Batch& batch) {
  // UnionShape samples unit 0 alone, so a union can use just the texture in slot 0.
  if (batch.textures[0]) textures_.Bind(0, *batch.textures[0]);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  // Quads that cover a pixel by 0.3 and 0.8 write 0.7 and 0.2, and the minimum keeps 0.2.
  glBlendEquation(GL_MIN);
  DrawQuads(Program::UnionShape, batch.firstQuad, batch.quadCount);

  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBlendEquation(GL_FUNC_ADD);
  // With 0.2 kept, the first quad gives 0.8 of its colour plus 0.2 of the old, and sets alpha to
  // 1. The next quad then weighs 0 and the old colour 1, so nothing changes.
  glBlendFuncSeparate(GL_ONE_MINUS_DST_ALPHA, GL_DST_ALPHA, GL_ONE, GL_ZERO);
  DrawQuads(Program::UnionColor, batch.firstQuad, batch.quadCount);
  BlendPremultiplied();
}

// The offset is in bytes: a quad has six four-byte indices, so quad 10 starts at byte 240.
void Backend::DrawQuads(Program program, int first, int count) {
  programs_.Use(program, worldToClip_);
  glDrawElements(GL_TRIANGLES, count * kIndicesPerQuad, GL_UNSIGNED_INT, BufferOffset(first * sizeof kQuadIndices));
}

}  // namespace engine::gl
