#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// All of these throw SourceError when the file cannot be read or written.

std::string ReadFile(const std::filesystem::path& file);

// Creates the file's folder when it is missing.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

struct BundleEntry {
  std::string file_name;  // The game finds the asset by this name without its extension.
  std::string bytes;
};

// Writes a zip bundle. The same entries always give the same bytes.
void WriteBundle(const std::filesystem::path& file, const std::vector<BundleEntry>& entries);

}  // namespace content
