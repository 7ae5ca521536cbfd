#include "framework/storage/file_util.h"

#include <filesystem>
#include <stdexcept>

namespace BaseFramework::FileUtil {
namespace {

// 0 when there is none.
size_t LastPlaceOf(char separator, std::string_view text) {
  const size_t place = text.rfind(separator);
  return place == std::string_view::npos ? 0 : place;
}

}  // namespace

std::string GetShortName(std::string_view path) {
  const size_t slash = LastPlaceOf('/', path);
  return std::string(slash > 0 ? path.substr(slash + 1) : path);
}

std::string GetShortNameNoSuffix(std::string_view path) {
  const std::string name = GetShortName(path);
  const size_t dot = LastPlaceOf('.', name);
  return dot > 0 ? name.substr(0, dot) : name;
}

std::string GetSuffix(std::string_view path) {
  const size_t dot = LastPlaceOf('.', path);
  return std::string(dot > 0 ? path.substr(dot + 1) : "");
}

void GetFiles(const std::string& path, std::map<std::string, std::string>* result, bool recursion) {
  std::map<std::string, std::string> unseen;
  if (!result) result = &unseen;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::absolute(path))) {
    if (entry.is_directory()) {
      // A link to a folder could lead in a circle.
      if (recursion && !entry.is_symlink()) GetFiles(entry.path(), result, true);
    } else if (!result->emplace(entry.path(), entry.path().filename()).second) {
      throw std::invalid_argument(entry.path().string() + " is listed already");
    }
  }
}

}  // namespace BaseFramework::FileUtil
