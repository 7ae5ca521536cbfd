#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

// A line of a course has a cell for each lane: "" is nothing, "<word>" the verse's next word, "[word]" a wrong word,
// "[]" a plain block and "()" food. A line with the verse's word is a word row, and has no food.
namespace Lexivo::Snake {

using CourseLine = std::span<const std::string>;

inline bool IsCorrectCell(std::string_view cell) { return cell.starts_with('<'); }
inline bool IsBlockCell(std::string_view cell) { return cell.starts_with('['); }
inline bool IsFoodCell(std::string_view cell) { return cell.starts_with('('); }
inline bool HasWord(std::string_view cell) { return cell.size() > 2; }
inline std::string_view WordOf(std::string_view cell) { return HasWord(cell) ? cell.substr(1, cell.size() - 2) : ""; }

inline bool IsWordRow(CourseLine line) { return std::ranges::any_of(line, IsCorrectCell); }
// A word row of exactly two words gives each of them half the field.
inline bool UsesWideBlocks(CourseLine line) { return std::ranges::count_if(line, HasWord) == 2; }

}  // namespace Lexivo::Snake
