#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The cipher of the content files: AES in ECB mode with PKCS7 padding. It keeps answers from prying eyes and is not
// meant for secrets. A key has 16, 24 or 32 bytes, and an empty key text selects M_KEY. Usable from any thread.
namespace BaseFramework::RijndaelCryptUtil {

// A key of the wrong length, or cipher text that is malformed or was made with another key.
struct CipherError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The build setting LEXIVO_CONTENT_KEY.
extern const std::string_view M_KEY;

// Between UTF-8 text and Base64.
std::string Encrypt(std::string_view pString, std::string_view pKey = {});
std::string Decrypt(std::string_view pString, std::string_view pKey = {});

Bytes Encrypt(ByteView pByte, std::string_view pKey = {});
Bytes Decrypt(ByteView pByte, std::string_view pKey = {});
Bytes Encrypt(ByteView pByte, ByteView pKey);
Bytes Decrypt(ByteView pByte, ByteView pKey);

}  // namespace BaseFramework::RijndaelCryptUtil
