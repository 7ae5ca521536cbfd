#pragma once

#include <map>
#include <string>
#include <string_view>

// Pieces of paths that use "/". A "/" or "." that is the first character separates nothing.
namespace BaseFramework::FileUtil {

std::string GetShortName(std::string_view path);
std::string GetShortNameNoSuffix(std::string_view path);
// Without its dot.
std::string GetSuffix(std::string_view path);

// Adds the folder's files to `result`, each name under its full path. Throws when the folder is missing or `result`
// holds one of the files already.
void GetFiles(const std::string& path, std::map<std::string, std::string>* result, bool recursion = false);

}  // namespace BaseFramework::FileUtil
