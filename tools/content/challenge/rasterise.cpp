/*
 * Turns one wide SVG into separate JPEGs, by way of a PNG. DrawAsPng runs rsvg-convert with
 * temporary files as its standard input and output and waits for it to end. RasteriseStrip then
 * decodes the PNG to RGB and cuts it into squares as wide as the image is high, which EncodeJpeg
 * compresses in memory.
 */
#include "content/challenge/rasterise.h"

#include <spawn.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "content/common/source.h"

namespace content {
namespace {

constexpr int kChannels = 3;
constexpr int kJpegQuality = 91;  // Above 90 the colours keep their full resolution, which flat shapes need.

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

File TemporaryFile() {
  File file(std::tmpfile(), std::fclose);
  Require(file != nullptr, "cannot make a temporary file");
  return file;
}

File DrawAsPng(const std::string& svg) {
  const File input = TemporaryFile();
  File output = TemporaryFile();
  Require(std::fputs(svg.c_str(), input.get()) >= 0, "cannot write a temporary file");
  // Flushes the buffered text and moves the offset, which the child shares, back to the start;
  // otherwise rsvg-convert would begin reading at the wrong place.
  std::rewind(input.get());

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_adddup2(&streams, fileno(input.get()), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&streams, fileno(output.get()), STDOUT_FILENO);
  char program[] = "rsvg-convert";
  char* const arguments[] = {program, nullptr};
  pid_t child = 0;
  const bool started = posix_spawnp(&child, program, &streams, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&streams);
  int status = 0;
  Require(started && waitpid(child, &status, 0) == child && status == 0, "rsvg-convert could not draw the pictures");
  // The child's writing has left the shared offset at the end.
  std::rewind(output.get());
  return output;
}

std::string EncodeJpeg(const std::vector<stbi_uc>& pixels, int side) {
  std::string jpeg;
  const auto append = [](void* to, void* bytes, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
  };
  Require(stbi_write_jpg_to_func(append, &jpeg, side, side, kChannels, pixels.data(), kJpegQuality) != 0,
          "cannot encode a picture");
  return jpeg;
}

}  // namespace

std::vector<std::string> RasteriseStrip(const std::string& svg) {
  int width = 0;
  int side = 0;
  // The temporary file lives until this statement ends, long enough for the decoder to read it.
  const std::unique_ptr<stbi_uc, void (*)(void*)> strip(
      stbi_load_from_file(DrawAsPng(svg).get(), &width, &side, nullptr, kChannels), stbi_image_free);
  Require(strip != nullptr, "cannot read what rsvg-convert drew");

  std::vector<std::string> jpegs;
  for (int left = 0; left + side <= width; left += side) {
    std::vector<stbi_uc> square;
    for (int y = 0; y < side; ++y) {
      // Rows are as long as the strip, not the square: in a strip 1920 wide, row 1 of the second
      // square begins at byte (1920 + 480) * 3 = 7200.
      const stbi_uc* row = strip.get() + (y * width + left) * kChannels;
      square.insert(square.end(), row, row + side * kChannels);
    }
    jpegs.push_back(EncodeJpeg(square, side));
  }
  return jpegs;
}

}  // namespace content
