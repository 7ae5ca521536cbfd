#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8. Whatever is malformed on the way in comes out as the replacement character.
namespace BaseFramework::Unicode {

std::string Repair(std::string_view bytes);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// The characters in reverse order.
std::string Reversed(std::string_view text);
// Between two encodings that iconv knows. Throws std::runtime_error when the text does not fit them.
std::string Recode(std::string text, const std::string& from, const std::string& to);

}  // namespace BaseFramework::Unicode
