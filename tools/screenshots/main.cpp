// Writes a screenshot of every scene and every dialog, on each shape of screen that the game is made for.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "screenshots/screens.h"

namespace Lexivo {
namespace {

namespace fs = std::filesystem;

struct Shape {
  const char* name;
  Vec2 size;
};
constexpr Shape kShapes[] = {{"3x4", {1200, 1600}}, {"9x16", {1080, 1920}}, {"9x21", {900, 2100}}};

// False when the game wrote an error line on the way.
bool Shoot(const std::string& name, const Shape& shape, const fs::path& folder, const fs::path& scratch, float scale) {
  // Each picture starts from an empty data folder, so that no progress from the one before shows
  // in it.
  fs::remove_all(scratch);
  Driver driver({.dataDir = scratch, .size = shape.size, .prefs = SaveFor(name)});
  Reach(driver, name);
  driver.Shot(folder / fmt::format("{}-{}.png", name, shape.name), scale);
  // Asked after the shot, so that errors raised while it is drawn count too.
  const auto errors = driver.TakeErrors();
  for (const std::string& error : errors) std::cerr << name << ": " << error << "\n";
  return errors.empty();
}

bool ShootAll(const fs::path& folder, std::vector<std::string> names, float scale) {
  const fs::path scratch = folder / ".lexivo-scratch";
  if (names.empty()) {
    // AllScreens loads the dialog templates, which takes a running game. The driver ends with this
    // block, before Shoot clears the folder that it uses.
    const Driver running({.dataDir = scratch});
    names = AllScreens();
  }
  bool clean = true;
  for (const std::string& name : names) {
    // Shoot stands on the right of &=, which does not short-circuit, so one bad picture does not
    // stop the others. Two names give six pictures.
    for (const Shape& shape : kShapes) clean &= Shoot(name, shape, folder, scratch, scale);
  }
  fs::remove_all(scratch);
  return clean;
}

}  // namespace
}  // namespace Lexivo

int main(int argc, char** argv) {
  std::string folder;
  std::vector<std::string> names;
  CLI::App command("Writes a screenshot of every scene and dialog at 3:4, 9:16 and 9:21.");
  command.add_option("folder", folder, "Where the pictures go")->required();
  command.add_option("names", names, "Only these scenes and dialogs");
  float scale = 1;
  command.add_option("--scale", scale, "Draw each as a window this much smaller shows it, such as 0.5")
      ->check(CLI::Range(0.1f, 1.f));
  CLI11_PARSE(command, argc, argv);
  try {
    // Gives 1 when a game wrote an error, even though its picture has been saved.
    return Lexivo::ShootAll(folder, names, scale) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "lexivo-screenshots: " << error.what() << "\n";
    return 1;
  }
}
