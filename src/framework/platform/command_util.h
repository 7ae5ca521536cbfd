#pragma once

#include <optional>
#include <string>

namespace BaseFramework::CommandUtil {

struct CommandResult {
  int resultCode = 0;  // -1 when the shell did not start or did not exit by itself.
  std::string output;
  std::string error;
};

// Runs a shell command and waits for its end, but only in a development tool: in the game nothing runs, and the answer
// is none.
std::optional<CommandResult> ExecuteCommand(const std::string& command);

}  // namespace BaseFramework::CommandUtil
