#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated values. An `encoding` is a name that iconv knows; texts in memory are UTF-8. The file operations
// throw std::runtime_error.
namespace Lexivo::EzCSV {

using Row = std::vector<std::string>;
using Table = std::vector<Row>;

Table ReadFile(const std::string& fileName, const std::string& encoding = "UTF-8");
// None for an empty text.
std::optional<Table> LoadFromText(std::string_view text);

// The line trimmed; none for an empty one or a comment, which starts with "//" or "#".
std::optional<std::string> GetEffectiveString(std::string_view line);
// None for an empty line. A quoted cell may hold separators, and keeps its quotes. A written "\n" is a line feed.
std::optional<Row> SplitStringToList(std::string_view line, char separator = ',');

// Both write nothing when given nothing, and end with a line break. Cells are not quoted.
void WriteFile(const std::string& fileName, std::string_view text, bool append, const std::string& encoding = "UTF-8");
void WriteFile(const std::string& fileName, const Table& table, bool append, const std::string& encoding = "UTF-8");

}  // namespace Lexivo::EzCSV
