#include "framework/library/assets/resources.h"

#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/package.h"

namespace BaseFramework::Resources {

std::optional<std::string> Read(std::string_view name) {
  const auto path = engine::Package::Path("resources/" + std::string(name));
  if (!path) return std::nullopt;
  if (engine::Files::Exists(*path)) return engine::Files::Read(*path);
  const std::filesystem::path wanted = *path;
  std::error_code noSuchFolder;
  for (const auto& entry : std::filesystem::directory_iterator(wanted.parent_path(), noSuchFolder)) {
    if (entry.is_regular_file() && entry.path().stem() == wanted.filename()) return engine::Files::Read(entry.path());
  }
  return std::nullopt;
}

}  // namespace BaseFramework::Resources
