#pragma once

#include <optional>
#include <string>
#include <string_view>

// The read-only folder of everything the game ships with. Names are relative to it and use "/", such as
// "fonts/body.ttf". Usable from any thread once opened.
namespace engine::Package {

// The folder "package" beside the running program.
std::string Default();

// Throws std::runtime_error when there is no such folder.
void Open(const std::string& folder);

// The absolute path, without a closing slash; Default() before Open.
const std::string& Root();

// The path of a file, whether or not it exists. None for a name that is empty, absolute or has a ".." part.
std::optional<std::string> Path(std::string_view name);

// The bytes of a file; none when the name is refused or the file is missing.
std::optional<std::string> Read(std::string_view name);

}  // namespace engine::Package
