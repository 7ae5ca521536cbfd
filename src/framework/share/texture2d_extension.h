#pragma once

#include <string>

#include "engine/render/bitmap.h"

// Operations on pictures. Saving throws std::runtime_error when the file cannot be written.
namespace Lexivo::Texture2DExtension {

using engine::Bitmap;

// As JPEG when the path ends in ".jpg" or ".jpeg", otherwise as PNG.
void Save(const Bitmap& tex, const std::string& path);
void SaveToJPG(const Bitmap& tex, const std::string& path);
void SaveToPNG(const Bitmap& tex, const std::string& path);

// The copy has alpha.
Bitmap NewCopy(const Bitmap& tex);
Bitmap GetResized(const Bitmap& tex, int width, int height);
Bitmap GetScaled(const Bitmap& tex, float scaleX, float scaleY);

// Writes a region of the screen, in pixels, into `source` with its bottom left at (toX, toY). Main thread only.
void CaptureScreen(Bitmap& source, const engine::Rect& fromRect, int toX, int toY);

// Draws `target` over `source` with its bottom left at (x, y).
void Overlay(Bitmap& source, const Bitmap& target, int x, int y);
void Overlay(Bitmap& source, const Bitmap& target, int x, int y, int width, int height);

}  // namespace Lexivo::Texture2DExtension
