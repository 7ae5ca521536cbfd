#include "host/phone/desktop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "host/journal.h"

namespace host {
namespace {

constexpr char kHandler[] = "xdg-open";
// None of these can be taken for an option of the handler.
constexpr std::string_view kOpenable[] = {"http://", "https://", "mailto:", "market://", "file://", "/"};

Static<std::vector<pid_t>> handlers;

void ReapEndedHandlers() {
  std::erase_if(*handlers, [](pid_t handler) { return waitpid(handler, nullptr, WNOHANG) != 0; });
}

}  // namespace

void OpenOnDesktop(const std::string& target) {
  if (std::ranges::none_of(kOpenable, [&](std::string_view start) { return target.starts_with(start); })) {
    return Console::Warning("Not a link that can be opened: {}", target);
  }
  WriteJournal("opened", "open", {target});
  if (Application::Options().simulatedNow) return;
  if (!StartDesktopHandler(target)) Console::Warning("Cannot start {} for {}", kHandler, target);
}

bool StartDesktopHandler(const std::string& target) {
  ReapEndedHandlers();
  // A browser may outlive the game, so it gets none of the game's files, least of all the data folder's lock.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  }
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  std::string program = kHandler;
  std::string argument = target;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t handler = 0;
  const bool started = posix_spawnp(&handler, kHandler, &files, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&files);
  if (started) handlers->push_back(handler);
  return started;
}

}  // namespace host
