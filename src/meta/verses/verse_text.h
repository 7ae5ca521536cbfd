/*
 * Converts ASCII characters and strings to one case and tells letters from other characters, which
 * pass through unchanged.
 */
#pragma once

#include <algorithm>
#include <string>

// Verses are ASCII, so these need no locale.
namespace Lexivo::VerseText {

constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// Only letters differ between their two cases; ',' gives ',' both times.
constexpr bool IsLetter(char c) { return Upper(c) != Lower(c); }

inline std::string Upper(std::string text) {
  std::ranges::transform(text, text.begin(), [](char c) { return Upper(c); });
  return text;
}

}  // namespace Lexivo::VerseText
