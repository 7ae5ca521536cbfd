/*
 * Encrypts a whole text in memory with OpenSSL. Encrypt is EncryptBytes followed by Base64, so the
 * key check and the padding are the same for both.
 */
#include "content/common/cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <vector>

#include "content/common/source.h"

namespace content {
namespace {

constexpr size_t kKeyBytes = 32;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

std::string EncryptBytes(std::string_view text, std::string_view key) {
  // OpenSSL gets just a pointer and reads 32 bytes from it, so a shorter key would be read past
  // its end.
  Require(key.size() == kKeyBytes, "the content key has {} bytes instead of {}", key.size(), kKeyBytes);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> aes(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes: an empty text gives 16, and one of 32 gives 48.
  std::vector<unsigned char> sealed(text.size() + EVP_MAX_BLOCK_LENGTH);
  int body = 0;
  int tail = 0;
  Require(aes && EVP_EncryptInit_ex(aes.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr) &&
              EVP_EncryptUpdate(aes.get(), sealed.data(), &body, Bytes(text), static_cast<int>(text.size())) &&
              EVP_EncryptFinal_ex(aes.get(), sealed.data() + body, &tail),
          "encryption failed");
  return {sealed.begin(), sealed.begin() + body + tail};
}

std::string Encrypt(std::string_view text, std::string_view key) {
  const std::string sealed = EncryptBytes(text, key);
  std::vector<unsigned char> base64(EVP_ENCODE_LENGTH(sealed.size()));
  // The returned length leaves out the zero byte that EVP_EncodeBlock writes at the end.
  const int length = EVP_EncodeBlock(base64.data(), Bytes(sealed), static_cast<int>(sealed.size()));
  return {base64.begin(), base64.begin() + length};
}

}  // namespace content
