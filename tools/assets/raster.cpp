#include "raster.h"

#include <stb_image.h>
#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace assets {

constexpr int kCompressionLevel = 6;
// The game unpacks a page a few rows at a time, and needs only this much of it behind them (2 to the power): without a
// limit its buffer would be as large as the level, and new memory for every page.
constexpr int kWindowLog = 17;

Raster Raster::FromPng(const std::string& file) {
  int width = 0, height = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(file.c_str(), &width, &height, nullptr, 4),
                                                        stbi_image_free);
  if (!bytes) throw std::runtime_error(file + ": not a picture");
  Raster raster(width, height);
  const stbi_uc* from = bytes.get();
  for (Pixel& pixel : raster.pixels) {
    pixel[3] = from[3];
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (from[channel] * from[3] + 127) / 255;
    from += 4;
  }
  return raster;
}

void Raster::Paste(const Raster& source, int left, int top, int margin) {
  for (int y = -margin; y < source.height + margin; ++y) {
    for (int x = -margin; x < source.width + margin; ++x) {
      at(left + x, top + y) = source.at(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
    }
  }
}

Raster Raster::Halved() const {
  Raster half(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        const int sum = at(2 * x, 2 * y)[channel] + at(2 * x + 1, 2 * y)[channel] + at(2 * x, 2 * y + 1)[channel] +
                        at(2 * x + 1, 2 * y + 1)[channel];
        half.at(x, y)[channel] = (sum + 2) / 4;
      }
    }
  }
  return half;
}

void WritePage(const std::string& file, Raster raster, int levels) {
  const std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(), &ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog, kWindowLog);
  std::string packed;
  for (int level = 0; level < levels; ++level, raster = raster.Halved()) {
    const std::size_t byteCount = raster.pixels.size() * sizeof(Raster::Pixel);
    std::string frame(ZSTD_compressBound(byteCount), '\0');
    const std::size_t size = ZSTD_compress2(context.get(), frame.data(), frame.size(), raster.pixels.data(), byteCount);
    if (ZSTD_isError(size)) throw std::runtime_error(file + ": " + ZSTD_getErrorName(size));
    packed.append(frame, 0, size);
  }
  WriteFile(file, packed);
}

void WriteFile(const std::string& file, const std::string& bytes) {
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error(file + ": cannot be written");
  }
}

}  // namespace assets
