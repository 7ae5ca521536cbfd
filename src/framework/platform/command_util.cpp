#include "framework/platform/command_util.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "engine/app/application.h"

namespace BaseFramework::CommandUtil {
namespace {

constexpr char kShell[] = "/bin/bash";

// Output goes to nameless files: unlike pipes they never fill up and stall the command.
class Capture {
 public:
  int descriptor() const { return file_ ? fileno(file_.get()) : -1; }

  std::string Text() const {
    std::string text(lseek(descriptor(), 0, SEEK_END), '\0');
    std::rewind(file_.get());
    text.resize(std::fread(text.data(), 1, text.size(), file_.get()));
    return text;
  }

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{std::tmpfile(), std::fclose};
};

std::optional<pid_t> StartShell(const std::string& command, const Capture& output, const Capture& error) {
  // The command is one argument of its own, so its quotes need no escaping.
  const char* arguments[] = {kShell, "-c", command.c_str(), nullptr};
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  pid_t process = 0;
  const bool started = posix_spawn_file_actions_adddup2(&files, output.descriptor(), STDOUT_FILENO) == 0 &&
                       posix_spawn_file_actions_adddup2(&files, error.descriptor(), STDERR_FILENO) == 0 &&
                       posix_spawn(&process, kShell, &files, nullptr, const_cast<char**>(arguments), environ) == 0;
  posix_spawn_file_actions_destroy(&files);
  return started ? std::optional(process) : std::nullopt;
}

int ExitCode(pid_t process) {
  int status = 0;
  while (waitpid(process, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::optional<CommandResult> ExecuteCommand(const std::string& command) {
  if (!engine::Application::Options().isDevelopmentTool) return std::nullopt;
  const Capture output, error;
  const auto process = StartShell(command, output, error);
  if (!process) return CommandResult{-1, "execute error", "process is null"};
  return CommandResult{ExitCode(*process), output.Text(), error.Text()};
}

}  // namespace BaseFramework::CommandUtil
