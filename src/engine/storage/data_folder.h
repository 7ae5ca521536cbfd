#pragma once

#include <string>
#include <string_view>

// The folder that holds everything the game keeps between launches.
namespace engine::DataFolder {

// `$XDG_DATA_HOME/lexivo`, or `~/.local/share/lexivo`.
std::string Default();

// Makes the folder if need be and holds it until shutdown. Throws std::runtime_error when it cannot be made or another
// running game holds it.
void Open(const std::string& path);

// The absolute path, without a closing slash; empty before Open.
const std::string& Root();

// The path of `name` inside the folder; empty before Open, so that reading and writing fail.
std::string Path(std::string_view name);

}  // namespace engine::DataFolder
