#include "framework/library/older/ez_csv.h"

#include <fmt/format.h>

#include <boost/algorithm/string/replace.hpp>

#include "framework/storage/ez_file.h"
#include "framework/text/parsing.h"
#include "framework/text/unicode.h"

namespace Lexivo::EzCSV {

using namespace BaseFramework;

Table ReadFile(const std::string& fileName, const std::string& encoding) {
  constexpr std::string_view kByteOrderMark = "\uFEFF";
  const auto bytes = EzFile::LoadText(fileName);
  if (!bytes) throw std::runtime_error("there is no file " + fileName);
  std::string text = Unicode::Recode(*bytes, encoding, "UTF-8");
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return LoadFromText(text).value_or(Table());
}

std::optional<Table> LoadFromText(std::string_view text) {
  if (text.empty()) return std::nullopt;
  Table table;
  for (const std::string_view line : Split(text, "\n")) {
    if (auto row = SplitStringToList(GetEffectiveString(line).value_or(""))) table.push_back(std::move(*row));
  }
  return table;
}

std::optional<std::string> GetEffectiveString(std::string_view line) {
  if (line.empty() || line.starts_with("//") || line.starts_with('#')) return std::nullopt;
  return std::string(Trim(line));
}

std::optional<Row> SplitStringToList(std::string_view line, char separator) {
  if (line.empty()) return std::nullopt;
  const std::string unescaped = boost::replace_all_copy(std::string(line), "\\n", "\n");
  Row cells;
  bool inQuotes = false;
  for (const std::string_view part : Split(unescaped, {&separator, 1})) {
    if (inQuotes) {
      cells.back().append(",").append(part);
    } else {
      cells.emplace_back(part);
    }
    const std::string& cell = cells.back();
    inQuotes = cell.starts_with('"') && !(cell.size() > 1 && cell.ends_with('"'));
  }
  return cells;
}

void WriteFile(const std::string& fileName, std::string_view text, bool append, const std::string& encoding) {
  if (text.empty()) return;
  const std::string before = append ? Unicode::Recode(EzFile::LoadText(fileName).value_or(""), encoding, "UTF-8") : "";
  EzFile::CreateFile(fileName, Unicode::Recode(fmt::format("{}{}\n", before, text), "UTF-8", encoding));
}

void WriteFile(const std::string& fileName, const Table& table, bool append, const std::string& encoding) {
  std::vector<std::string> lines;
  for (const Row& row : table) {
    if (!row.empty()) lines.push_back(fmt::to_string(fmt::join(row, ",")));
  }
  WriteFile(fileName, fmt::to_string(fmt::join(lines, "\n")), append, encoding);
}

}  // namespace Lexivo::EzCSV
