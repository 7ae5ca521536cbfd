#pragma once

#include <optional>
#include <string>
#include <string_view>

// The application's built-in resources: the files below the package's folder "resources".
namespace BaseFramework::Resources {

// `name` may leave out the extension. None when there is no such file, or the name leads elsewhere.
std::optional<std::string> Read(std::string_view name);

}  // namespace BaseFramework::Resources
