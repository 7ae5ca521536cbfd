/*
 * Reads tables written by hand. ForEachRow cuts each line with SplitList, skips blank lines and
 * comments, and hands the rest on with line numbers that count the skipped ones too.
 */
#include "content/common/table.h"

#include <sstream>

#include "content/common/files.h"
#include "content/common/source.h"
#include "content/common/text.h"

namespace content {

void ForEachRow(const std::filesystem::path& file, size_t field_count, const std::function<void(const Row&)>& work) {
  std::istringstream lines(ReadFile(file));
  bool after_gap = true;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.starts_with('#')) continue;
    // after_gap here still tells of the line before; comments leave it unchanged. A line of
    // nothing but bars counts as blank.
    const Row row{SplitList(line, '|'), after_gap};
    after_gap = row.fields.empty();
    if (after_gap) continue;
    Within(fmt::format("{}: line {}", file.filename().string(), number), [&] {
      // SplitList drops empty fields, so "a||b" has two.
      Require(row.fields.size() == field_count, "has {} fields, not {}", row.fields.size(), field_count);
      work(row);
    });
  }
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
  constexpr std::string_view kSpace = " \t\r";
  std::vector<std::string> pieces;
  for (const std::string& piece : Split(text, separator)) {
    const size_t first = piece.find_first_not_of(kSpace);
    if (first != std::string::npos) pieces.push_back(piece.substr(first, piece.find_last_not_of(kSpace) - first + 1));
  }
  return pieces;
}

}  // namespace content
