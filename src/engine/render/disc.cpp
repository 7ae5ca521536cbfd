/*
 * Builds a 64 by 64 round distance field on the first call and returns the same texture
 * afterwards.
 */
#include "engine/render/disc.h"

#include <cmath>

#include "engine/core/static.h"

namespace engine {
namespace {

constexpr int kSide = 64;

std::shared_ptr<Texture> MakeDisc() {
  constexpr float kRadius = kSide / 2.f;
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The 0.5 measures from the pixel's centre: at (32, 31) the distance is 0.71, giving about
      // 0.98.
      pixels.push_back(ToByte(1 - std::hypot(x + 0.5f - kRadius, y + 0.5f - kRadius) / kRadius));
    }
  }
  return Texture::Make({kSide, kSide, PixelFormat::DistanceField}, std::move(pixels));
}

Static<std::shared_ptr<Texture>> disc;

}  // namespace

const Texture* DiscField() {
  if (!*disc) *disc = MakeDisc();
  return disc->get();
}

}  // namespace engine
