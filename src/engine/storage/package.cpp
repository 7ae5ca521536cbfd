/*
 * Turns names into paths inside the package folder and reads the files there. StaysInside judges
 * the name by its text before Path joins it to the root, and Read goes through Path.
 */
#include "engine/storage/package.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/static.h"
#include "engine/storage/files.h"

namespace engine::Package {
namespace {

namespace fs = std::filesystem;

struct Location {
  std::string root = Default();
};

Static<Location> location;

bool StaysInside(std::string_view name) {
  // A zero byte would cut the name short where it is passed on as a C string.
  if (name.empty() || name.starts_with('/') || name.find('\0') != std::string_view::npos) return false;
  const fs::path path(name);
  // Whole parts are compared: "a/../b" is refused, "a..b" is not.
  return std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::string Default() {
  std::error_code ignored;
  // If the link cannot be read, the result is the relative path "package".
  return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "package";
}

void Open(const std::string& folder) {
  std::error_code ignored;
  if (!fs::is_directory(folder, ignored)) throw std::runtime_error("the package folder " + folder + " is missing");
  location->root = fs::canonical(folder);
}

const std::string& Root() { return location->root; }

std::optional<std::string> Path(std::string_view name) {
  if (!StaysInside(name)) return std::nullopt;
  return Root() + '/' + std::string(name);
}

std::optional<std::string> Read(std::string_view name) {
  const auto path = Path(name);
  return path ? Files::Read(*path) : std::nullopt;
}

}  // namespace engine::Package
