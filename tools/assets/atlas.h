#pragma once

#include <vector>

#include "drawing.h"
#include "raster.h"

namespace assets {

// An atlas page holds smaller copies of itself, which keep sprites smooth in a small window.
inline constexpr int kAtlasLevels = 4;
// A backdrop fills the screen, so it is never shown smaller than half its size in a window of half the screen's.
inline constexpr int kBackdropLevels = 2;

struct Picture {
  Drawing drawing;
  Raster raster;
};

struct Page {
  struct Place {
    const Picture* picture;
    int left;
    int top;
  };

  Raster raster;
  std::vector<Place> places;
};

// Spreads the pictures over as few pages as it can, each no larger than it needs to be.
// Throws std::runtime_error for a picture that is larger than a page.
std::vector<Page> PackAtlas(const std::vector<Picture>& pictures);

}  // namespace assets
