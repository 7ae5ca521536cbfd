#include "drawing.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <vector>

namespace assets {
namespace {

void Require(bool holds, const Drawing& drawing, std::string_view problem) {
  if (!holds) throw std::runtime_error(fmt::format("{}: {}", drawing.file, problem));
}

std::string RootTag(const std::string& file) {
  std::ifstream stream(file);
  for (std::string tag; std::getline(stream, tag, '>');) {
    if (tag.find("<svg") != std::string::npos) return tag;
  }
  return {};
}

// Leaves `numbers` alone when there is no such attribute; false when it holds anything but that many numbers.
bool ReadNumbers(const std::string& tag, const std::string& attribute, std::span<float> numbers) {
  std::istringstream stream(tag);
  for (std::string before, value; std::getline(stream >> std::ws, before, '"') && std::getline(stream, value, '"');) {
    if (before.substr(before.find_last_of(" \t\n") + 1) != attribute + "=") continue;
    std::istringstream values(value);
    for (float& number : numbers) values >> number;
    return !values.fail() && (values >> std::ws).eof();
  }
  return true;
}

std::string Pixels(float units, float scale) { return std::to_string(std::max(1L, std::lround(units * scale))); }

}  // namespace

Drawing ReadDrawing(const std::string& file) {
  Drawing drawing{.file = file, .name = std::filesystem::path(file).stem()};
  const std::string tag = RootTag(file);
  Require(ReadNumbers(tag, "width", {&drawing.width, 1}) && ReadNumbers(tag, "height", {&drawing.height, 1}) &&
              drawing.width > 0 && drawing.height > 0,
          drawing, "the svg element needs a width and a height, as plain numbers");
  Require(ReadNumbers(tag, "data-scale", {&drawing.scale, 1}) && drawing.scale > 0, drawing,
          "data-scale must be a positive number");
  Require(ReadNumbers(tag, "data-slice", drawing.slices), drawing, "data-slice must be \"left top right bottom\"");
  const auto [left, top, right, bottom] = drawing.slices;
  Require(left + right <= drawing.width && top + bottom <= drawing.height, drawing, "its slices overlap");
  return drawing;
}

void Rasterize(const std::string& converter, const Drawing& drawing, const std::string& pngFile) {
  std::vector<std::string> words = {converter, "--width=" + Pixels(drawing.width, drawing.scale),
                                    "--height=" + Pixels(drawing.height, drawing.scale), "--output=" + pngFile,
                                    drawing.file};
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  int status = 0;
  Require(posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
              waitpid(child, &status, 0) == child && status == 0,
          drawing, "it could not be drawn");
}

}  // namespace assets
