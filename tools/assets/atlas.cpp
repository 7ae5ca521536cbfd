#include "atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace assets {
namespace {

// Packing counts in cells, each one pixel of the smallest level. With a cell of margin round every picture, no level
// mixes neighbours.
constexpr int kCell = 1 << (kAtlasLevels - 1);
// The largest texture that every OpenGL ES 3 device takes.
constexpr int kPageCells = 2048 / kCell;

int CellsFor(int pixels) { return (pixels + kCell - 1) / kCell + 2; }

Page Compose(std::span<const stbrp_rect> packed, const std::vector<Picture>& pictures) {
  int columns = 0, rows = 0;
  for (const stbrp_rect& rect : packed) {
    columns = std::max(columns, rect.x + rect.w);
    rows = std::max(rows, rect.y + rect.h);
  }
  Page page{Raster(columns * kCell, rows * kCell)};
  for (const stbrp_rect& rect : packed) {
    const Page::Place place{&pictures[rect.id], (rect.x + 1) * kCell, (rect.y + 1) * kCell};
    page.raster.Paste(place.picture->raster, place.left, place.top, kCell);
    page.places.push_back(place);
  }
  return page;
}

}  // namespace

std::vector<Page> PackAtlas(const std::vector<Picture>& pictures) {
  std::vector<stbrp_rect> waiting;
  for (const Picture& picture : pictures) {
    waiting.push_back({.id = static_cast<int>(waiting.size()),
                       .w = CellsFor(picture.raster.width),
                       .h = CellsFor(picture.raster.height)});
  }
  std::vector<Page> pages;
  while (!waiting.empty()) {
    stbrp_context context;
    stbrp_node nodes[kPageCells];
    stbrp_init_target(&context, kPageCells, kPageCells, nodes, kPageCells);
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    const auto rest = std::stable_partition(waiting.begin(), waiting.end(), [](auto& rect) { return rect.was_packed; });
    if (rest == waiting.begin()) {
      throw std::runtime_error(pictures[rest->id].drawing.file + ": too large for an atlas; lower its data-scale");
    }
    pages.push_back(Compose({waiting.begin(), rest}, pictures));
    waiting.erase(waiting.begin(), rest);
  }
  return pages;
}

}  // namespace assets
