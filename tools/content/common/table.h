#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Sources that are written by hand: one entry a line, fields between bars, comment lines beginning with #.
namespace content {

struct Row {
  std::vector<std::string> fields;
  bool after_gap = false;  // A blank line, or the start of the file, comes before it.
};

// Runs `work` on each entry, within "<file>: line <number>". Throws SourceError for an entry of another field count.
void ForEachRow(const std::filesystem::path& file, size_t field_count, const std::function<void(const Row&)>& work);

// The pieces between separators, without the spaces around them and without empty ones.
std::vector<std::string> SplitList(std::string_view text, char separator);

}  // namespace content
