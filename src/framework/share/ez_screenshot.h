#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "framework/prelude.h"

// Routines that wait for the end of the frame, save a picture of it to `path` and pass that to `onFinish`, if set.
// The region is the whole screen, a rectangle of screen pixels, or a node's rectangle as it is at the call.
namespace Lexivo::EzScreenshot {

using OnFinish = std::function<void(const std::string& path)>;
using Picture = std::shared_ptr<Bitmap>;

Routine Capture(std::string path, OnFinish onFinish);
Routine Capture(std::string path, Rect fromRect, OnFinish onFinish);
Routine Capture(std::string path, const Node& rectTransform, OnFinish onFinish);

// These write the region into `toTex` at (toX, toY), and save that.
Routine Capture(std::string path, Rect fromRect, Picture toTex, int toX, int toY, OnFinish onFinish);
Routine Capture(std::string path, const Node& rectTransform, Picture toTex, int toX, int toY, OnFinish onFinish);

// These fit the region into `toRect` of `toTex`, and save that.
Routine Capture(std::string path, Rect fromRect, Picture toTex, Rect toRect, OnFinish onFinish);
Routine Capture(std::string path, const Node& rectTransform, Picture toTex, Rect toRect, OnFinish onFinish);

}  // namespace Lexivo::EzScreenshot
