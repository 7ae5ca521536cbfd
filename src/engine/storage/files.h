#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files, as bytes in a string. Usable from any thread.
namespace engine::Files {

// True for a file, false for a folder.
bool Exists(const std::string& path);

// None when the file is missing or unreadable.
std::optional<std::string> Read(const std::string& path);

// Makes missing folders, writes under a temporary name and renames, so that a reader finds the old content or the new,
// never a part. On failure the old content stays and the answer is false.
[[nodiscard]] bool Write(const std::string& path, std::string_view bytes);

// True when the file is gone afterwards.
bool Remove(const std::string& path);

}  // namespace engine::Files
