#include "framework/storage/rijndael_crypt_util.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "framework/text/unicode.h"

namespace BaseFramework::RijndaelCryptUtil {

const std::string_view M_KEY = LEXIVO_CONTENT_KEY;

namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

ByteView BytesOf(std::string_view text) { return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}; }
ByteView KeyOf(std::string_view text) { return BytesOf(text.empty() ? M_KEY : text); }

const EVP_CIPHER* CipherFor(ByteView key) {
  switch (key.size()) {
    case 16:
      return EVP_aes_128_ecb();
    case 24:
      return EVP_aes_192_ecb();
    case 32:
      return EVP_aes_256_ecb();
    default:
      throw CipherError("a key has 16, 24 or 32 bytes");
  }
}

// The cipher needs only the library's own provider: neither the system's configuration nor the texts of errors, which
// are never shown, and which take memory.
void StartLibrary() {
  static const bool started =
      OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG | OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS, nullptr) == 1;
  if (!started) throw CipherError("the cipher library cannot start");
}

Bytes Run(Direction direction, ByteView in, ByteView key) {
  StartLibrary();
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  Bytes out(in.size() + EVP_MAX_BLOCK_LENGTH);
  int body = 0;
  int tail = 0;
  if (!context ||
      !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, key.data(), nullptr, static_cast<int>(direction)) ||
      !EVP_CipherUpdate(context.get(), out.data(), &body, in.data(), static_cast<int>(in.size())) ||
      !EVP_CipherFinal_ex(context.get(), out.data() + body, &tail)) {
    ERR_clear_error();
    throw CipherError("the cipher text is damaged or was made with another key");
  }
  out.resize(body + tail);
  return out;
}

std::string ToBase64(const Bytes& bytes) {
  Bytes text(EVP_ENCODE_LENGTH(bytes.size()));
  const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
  return {text.begin(), text.begin() + length};
}

Bytes FromBase64(std::string_view text) {
  const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                EVP_ENCODE_CTX_free);
  if (!context) throw std::bad_alloc();
  EVP_DecodeInit(context.get());
  Bytes bytes(EVP_DECODE_LENGTH(text.size()));
  int body = 0;
  int tail = 0;
  // The library would take a dash for the end of the text and ignore the rest.
  if (text.find('-') != std::string_view::npos ||
      EVP_DecodeUpdate(context.get(), bytes.data(), &body, BytesOf(text).data(), static_cast<int>(text.size())) < 0 ||
      EVP_DecodeFinal(context.get(), bytes.data() + body, &tail) < 0) {
    throw CipherError("the cipher text is not Base64");
  }
  bytes.resize(body + tail);
  return bytes;
}

}  // namespace

std::string Encrypt(std::string_view pString, std::string_view pKey) {
  return ToBase64(Encrypt(BytesOf(pString), pKey));
}

std::string Decrypt(std::string_view pString, std::string_view pKey) {
  const Bytes plain = Decrypt(FromBase64(pString), pKey);
  return Unicode::Repair({reinterpret_cast<const char*>(plain.data()), plain.size()});
}

Bytes Encrypt(ByteView pByte, std::string_view pKey) { return Encrypt(pByte, KeyOf(pKey)); }
Bytes Decrypt(ByteView pByte, std::string_view pKey) { return Decrypt(pByte, KeyOf(pKey)); }
Bytes Encrypt(ByteView pByte, ByteView pKey) { return Run(Direction::Encrypt, pByte, pKey); }
Bytes Decrypt(ByteView pByte, ByteView pKey) { return Run(Direction::Decrypt, pByte, pKey); }

}  // namespace BaseFramework::RijndaelCryptUtil
