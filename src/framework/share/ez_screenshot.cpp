/*
 * Saves pictures of the frame in three steps: wait for its end, copy screen pixels into a bitmap,
 * then write the file and report its path. The overloads for the whole screen and for a node only
 * work out a rectangle and pass it to the rectangle forms, which do the waiting.
 */
#include "framework/share/ez_screenshot.h"

#include "engine/core/screen.h"
#include "framework/geometry/ui_geometry.h"
#include "framework/share/texture2d_extension.h"

namespace Lexivo::EzScreenshot {
namespace {

using RectTransformExtension::GetScreenRect;

Bitmap ReadRegion(const Rect& region) {
  const glm::ivec2 size(region.size());
  Bitmap picture(size.x, size.y, false);
  Texture2DExtension::CaptureScreen(picture, region, 0, 0);
  return picture;
}

void SaveAndFinish(const Bitmap& picture, const std::string& path, const OnFinish& onFinish) {
  Texture2DExtension::Save(picture, path);
  if (onFinish) onFinish(path);
}

}  // namespace

Routine Capture(std::string path, OnFinish onFinish) {
  return Capture(std::move(path), Rect{{0, 0}, Screen::Size()}, std::move(onFinish));
}

Routine Capture(std::string path, Rect fromRect, OnFinish onFinish) {
  // The parameters are held by value because they must outlive this wait.
  co_await EndOfFrame();
  SaveAndFinish(ReadRegion(fromRect), path, onFinish);
}

Routine Capture(std::string path, const Node& rectTransform, OnFinish onFinish) {
  // Measured now, before the wait, so later movement of the node does not shift the region.
  return Capture(std::move(path), GetScreenRect(rectTransform), std::move(onFinish));
}

Routine Capture(std::string path, Rect fromRect, Picture toTex, int toX, int toY, OnFinish onFinish) {
  co_await EndOfFrame();
  // Changes the caller's shared bitmap, and the whole of it is saved, not just the region.
  Texture2DExtension::CaptureScreen(*toTex, fromRect, toX, toY);
  SaveAndFinish(*toTex, path, onFinish);
}

Routine Capture(std::string path, const Node& rectTransform, Picture toTex, int toX, int toY, OnFinish onFinish) {
  return Capture(std::move(path), GetScreenRect(rectTransform), std::move(toTex), toX, toY, std::move(onFinish));
}

Routine Capture(std::string path, Rect fromRect, Picture toTex, Rect toRect, OnFinish onFinish) {
  co_await EndOfFrame();
  const glm::ivec2 at(toRect.min);
  const glm::ivec2 size(toRect.size());
  // A 200 x 100 region and a 50 x 50 `toRect` give a 50 x 50 picture, stretched without keeping
  // proportions, then blended over `toTex`.
  Texture2DExtension::Overlay(*toTex, ReadRegion(fromRect), at.x, at.y, size.x, size.y);
  SaveAndFinish(*toTex, path, onFinish);
}

Routine Capture(std::string path, const Node& rectTransform, Picture toTex, Rect toRect, OnFinish onFinish) {
  return Capture(std::move(path), GetScreenRect(rectTransform), std::move(toTex), toRect, std::move(onFinish));
}

}  // namespace Lexivo::EzScreenshot
