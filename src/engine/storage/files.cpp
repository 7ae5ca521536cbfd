/*
 * Reads and writes whole files and reports file errors through the return value. Write fills a
 * temporary file, has WriteToDisk sync it, and then renames it over the target. If either step
 * fails, Remove clears the temporary file away.
 */
#include "engine/storage/files.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

struct Closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

// Takes over the descriptor and closes it on both paths.
bool WriteToDisk(int descriptor, std::string_view bytes) {
  const File file(fdopen(descriptor, "wb"));
  if (!file) {
    close(descriptor);
    return false;
  }
  // fwrite returns 0 for an item of size 0, so empty content needs its own case.
  const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
  // fflush hands the buffer to the system and fsync puts it on the disk. Both must precede the
  // rename, or a crash could leave the new name on incomplete content.
  return written && std::fflush(file.get()) == 0 && fsync(descriptor) == 0;
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::optional<std::string> Read(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rbe"));
  if (!file) return std::nullopt;
  std::string bytes;
  std::error_code no_size;
  // The size is only a hint for the allocation; the loop reads to the end whatever it says.
  if (const auto size = fs::file_size(path, no_size); !no_size) bytes.reserve(size);
  std::array<char, 1 << 16> block;
  while (const size_t count = std::fread(block.data(), 1, block.size(), file.get())) bytes.append(block.data(), count);
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

bool Write(const std::string& path, std::string_view bytes) {
  if (path.empty()) return false;
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  // The temporary file lies in the target's folder, since rename cannot cross file systems.
  std::string temporary = path + ".XXXXXX";
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) return false;
  if (WriteToDisk(descriptor, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  Remove(temporary);
  return false;
}

bool Remove(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
  return !error;
}

}  // namespace engine::Files
