/*
 * Chooses, creates and locks the folder for saved data. Open drops what was held before, takes a
 * lock on the folder's descriptor and publishes the root last, so Path gives empty strings if Open
 * throws. The descriptor in the shared Held object stays open because closing it ends the lock.
 */
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/core/static.h"

namespace engine::DataFolder {
namespace {

namespace fs = std::filesystem;

struct Held {
  ~Held() { Release(); }
  void Release() {
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
    root.clear();
  }

  std::string root;
  int descriptor = -1;
};

Static<Held> held;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string Default() {
  const std::string data_home = Environment("XDG_DATA_HOME");
  // An XDG_DATA_HOME that is unset or relative is passed over in favour of HOME.
  return (data_home.starts_with('/') ? data_home : Environment("HOME") + "/.local/share") + "/lexivo";
}

void Open(const std::string& path) {
  // This must come first: a second descriptor on the same folder would conflict with our own lock.
  held->Release();
  std::error_code error;
  fs::create_directories(path, error);
  // The lock is on the folder itself: it needs no write access, and ends with the process however that ends.
  held->descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (held->descriptor < 0) {
    const std::string reason = error ? error.message() : std::strerror(errno);
    throw std::runtime_error(fmt::format("cannot open the data folder {}: {}", path, reason));
  }
  // LOCK_NB makes a taken lock fail at once instead of waiting.
  if (flock(held->descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format("another game is already running on the data folder {}", path));
  }
  held->root = fs::canonical(path);
}

const std::string& Root() { return held->root; }

std::string Path(std::string_view name) { return Root().empty() ? "" : fmt::format("{}/{}", Root(), name); }

}  // namespace engine::DataFolder
