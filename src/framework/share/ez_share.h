#pragma once

#include <string>

#include "framework/platform/ez_andrid_native.h"
#include "framework/share/ez_screenshot.h"

namespace Lexivo::EzShare {

using EzAndridNative::ShareImage;
using EzAndridNative::ShareText;
using EzScreenshot::Picture;

// The one file, in the data folder, that every share overwrites.
std::string SCREENSHOT();

// Each captures as the EzScreenshot::Capture of the same arguments does, then opens the share sheet with the picture.
Routine ShareScreenshot(std::string text, std::string subject, std::string title);
Routine ShareScreenshot(Rect fromRect, std::string text, std::string subject, std::string title);
Routine ShareScreenshot(const Node& rectTransform, std::string text, std::string subject, std::string title);
Routine ShareScreenshot(Rect fromRect, Picture toTex, int toX, int toY, std::string text, std::string subject,
                        std::string title);
Routine ShareScreenshot(const Node& rectTransform, Picture toTex, int toX, int toY, std::string text,
                        std::string subject, std::string title);
Routine ShareScreenshot(Rect fromRect, Picture toTex, Rect toRect, std::string text, std::string subject,
                        std::string title);
Routine ShareScreenshot(const Node& rectTransform, Picture toTex, Rect toRect, std::string text, std::string subject,
                        std::string title);

}  // namespace Lexivo::EzShare
