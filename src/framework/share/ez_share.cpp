/*
 * Joins the screenshot routines to the share sheet. Each ShareScreenshot overload passes its
 * region arguments to one helper, which selects the matching Capture overload by their types and
 * gives it a callback that shares the saved file.
 */
#include "framework/share/ez_share.h"

#include "engine/storage/data_folder.h"

namespace Lexivo::EzShare {
namespace {

Routine CaptureAndShare(const std::string& text, const std::string& subject, const std::string& title,
                        const auto&... region) {
  // The callback copies the three strings, though they arrive here as references, because it runs
  // after the caller's own strings are gone.
  return EzScreenshot::Capture(SCREENSHOT(), region...,
                               [=](const std::string& path) { ShareImage(path, text, subject, title); });
}

}  // namespace

// The ".jpg" ending also makes Texture2DExtension::Save choose JPEG.
std::string SCREENSHOT() { return DataFolder::Path("screenshot.jpg"); }

Routine ShareScreenshot(std::string text, std::string subject, std::string title) {
  return CaptureAndShare(text, subject, title);
}

Routine ShareScreenshot(Rect fromRect, std::string text, std::string subject, std::string title) {
  return CaptureAndShare(text, subject, title, fromRect);
}

Routine ShareScreenshot(const Node& rectTransform, std::string text, std::string subject, std::string title) {
  return CaptureAndShare(text, subject, title, rectTransform);
}

Routine ShareScreenshot(Rect fromRect, Picture toTex, int toX, int toY, std::string text, std::string subject,
                        std::string title) {
  // `toTex` is shared, not copied, so the caller's bitmap gets the region drawn into it, and all
  // of that bitmap is sent.
  return CaptureAndShare(text, subject, title, fromRect, toTex, toX, toY);
}

Routine ShareScreenshot(const Node& rectTransform, Picture toTex, int toX, int toY, std::string text,
                        std::string subject, std::string title) {
  return CaptureAndShare(text, subject, title, rectTransform, toTex, toX, toY);
}

Routine ShareScreenshot(Rect fromRect, Picture toTex, Rect toRect, std::string text, std::string subject,
                        std::string title) {
  return CaptureAndShare(text, subject, title, fromRect, toTex, toRect);
}

Routine ShareScreenshot(const Node& rectTransform, Picture toTex, Rect toRect, std::string text, std::string subject,
                        std::string title) {
  // The node's rectangle is read during this call, not when the frame ends.
  return CaptureAndShare(text, subject, title, rectTransform, toTex, toRect);
}

}  // namespace Lexivo::EzShare
