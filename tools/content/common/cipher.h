#pragma once

#include <string>
#include <string_view>

namespace content {

// The form in which the game reads content: AES-256 in ECB mode with PKCS7 padding, as Base64 on one line.
// Throws SourceError unless `key` is 32 bytes long.
std::string Encrypt(std::string_view text, std::string_view key);
// The same without the Base64 step.
std::string EncryptBytes(std::string_view text, std::string_view key);

}  // namespace content
