#pragma once

#include <string>
#include <vector>

namespace content {

// Draws an SVG document of squares side by side, and returns each square as the bytes of a JPEG file. Starting
// rsvg-convert costs more than drawing, hence several pictures at a time. Throws SourceError when drawing fails.
std::vector<std::string> RasteriseStrip(const std::string& svg);

}  // namespace content
