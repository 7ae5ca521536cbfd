#pragma once

#include <string>
#include <string_view>
#include <vector>

// Helpers for ASCII text, which all content is.
namespace content {

bool IsLetter(char c);

std::string Upper(std::string_view text);

// The pieces between separators, without empty ones.
std::vector<std::string> Split(std::string_view text, char separator = ' ');

// The runs of letters in a text, as written: "the LORD's day," gives "the", "LORD", "s" and "day".
std::vector<std::string> WordsOf(std::string_view text);

}  // namespace content
