/*
 * Saves, copies, resizes and combines bitmaps. Drawing changes the first bitmap passed, while
 * copying and resizing return new ones. Scaling ends in GetResized, and an overlay with a given
 * size resizes first and then blends.
 */
#include "framework/share/texture2d_extension.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "framework/storage/ez_file.h"
#include "framework/text/string_extension.h"

namespace Lexivo::Texture2DExtension {
namespace {

void ForEachPixel(int width, int height, const auto& visit) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) visit(x, y);
  }
}

// The alpha of `over` is the weight: red 1.0 at alpha 0.25 over red 0.2 gives 0.4. Alpha itself is
// mixed with the same weight.
engine::Color Blend(engine::Color under, engine::Color over) {
  return {std::lerp(under.r, over.r, over.a), std::lerp(under.g, over.g, over.a), std::lerp(under.b, over.b, over.a),
          std::lerp(under.a, over.a, over.a)};
}

// Halves go to the even neighbour.
int Scaled(int length, float scale) { return static_cast<int>(std::nearbyint(length * scale)); }

}  // namespace

void Save(const Bitmap& tex, const std::string& path) {
  using BaseFramework::StringExtension::EndsWithIgnoreCase;
  const bool isJpeg = EndsWithIgnoreCase(path, ".jpg") || EndsWithIgnoreCase(path, ".jpeg");
  (isJpeg ? SaveToJPG : SaveToPNG)(tex, path);
}

void SaveToJPG(const Bitmap& tex, const std::string& path) { EzFile::CreateFile(path, tex.EncodeJpeg()); }
void SaveToPNG(const Bitmap& tex, const std::string& path) { EzFile::CreateFile(path, tex.EncodePng()); }

Bitmap NewCopy(const Bitmap& tex) {
  Bitmap copy(tex.width(), tex.height());
  std::ranges::copy(tex.bytes(), copy.bytes().begin());
  return copy;
}

Bitmap GetResized(const Bitmap& tex, int width, int height) {
  if (width == tex.width() && height == tex.height()) return NewCopy(tex);
  Bitmap resized(width, height, tex.hasAlpha());
  ForEachPixel(width, height, [&](int x, int y) {
    // Positions are fractions of the size: at width 4 the columns sample 0, 0.25, 0.5 and 0.75,
    // never 1.
    resized.SetPixel(x, y, tex.Sample(static_cast<float>(x) / width, static_cast<float>(y) / height));
  });
  return resized;
}

Bitmap GetScaled(const Bitmap& tex, float scaleX, float scaleY) {
  // Width 5 at scale 0.5 is 2.5 and becomes 2, while width 7 gives 3.5 and becomes 4.
  return GetResized(tex, Scaled(tex.width(), scaleX), Scaled(tex.height(), scaleY));
}

void CaptureScreen(Bitmap& source, const engine::Rect& fromRect, int toX, int toY) {
  // One capture serves the whole loop, so the pixels all come from the same picture.
  const Bitmap screen = engine::Renderer::CaptureScreen();
  const glm::ivec2 from(fromRect.min);
  const glm::ivec2 size(fromRect.size());
  ForEachPixel(size.x, size.y,
               [&](int x, int y) { source.SetPixel(toX + x, toY + y, screen.Pixel(from.x + x, from.y + y)); });
}

void Overlay(Bitmap& source, const Bitmap& target, int x, int y) {
  ForEachPixel(target.width(), target.height(), [&](int column, int row) {
    // Only `source` is written; its old pixel is read first, as the lower layer of the blend.
    source.SetPixel(x + column, y + row, Blend(source.Pixel(x + column, y + row), target.Pixel(column, row)));
  });
}

void Overlay(Bitmap& source, const Bitmap& target, int x, int y, int width, int height) {
  Overlay(source, GetResized(target, width, height), x, y);
}

}  // namespace Lexivo::Texture2DExtension
