#include "framework/storage/ez_file.h"

#include <filesystem>

#include "engine/storage/files.h"

namespace Lexivo::EzFile {

std::string RijndaelEncrypt(std::string_view pString, std::string_view pKey) {
  return BaseFramework::RijndaelCryptUtil::Encrypt(pString, pKey);
}

std::string RijndaelDecrypt(std::string_view pString, std::string_view pKey) {
  return BaseFramework::RijndaelCryptUtil::Decrypt(pString, pKey);
}

void SaveText(const std::string& fileName, std::string_view text, bool useRijndea) {
  CreateFile(fileName, useRijndea ? RijndaelEncrypt(text) : std::string(text));
}

std::optional<std::string> LoadText(const std::string& fileName, bool useRijndea) {
  if (!IsFileExist(fileName)) return std::nullopt;
  const auto text = engine::Files::Read(fileName);
  if (!text) throw std::runtime_error("cannot read " + fileName);
  return useRijndea ? RijndaelDecrypt(*text) : *text;
}

void CopyFile(const std::string& sourcePath, const std::string& targetPath, bool rijndael) {
  if (const auto text = LoadText(sourcePath)) SaveText(targetPath, *text, rijndael);
}

bool IsFileExist(const std::string& filePath) { return engine::Files::Exists(filePath); }

bool IsDirectoryExists(const std::string& filePath) {
  std::error_code ignored;
  return std::filesystem::is_directory(filePath, ignored);
}

void CreateFile(const std::string& fileName, std::string_view content) {
  if (!engine::Files::Write(fileName, content)) throw std::runtime_error("cannot write " + fileName);
}

void CreateDirectory(const std::string& filePath) { std::filesystem::create_directories(filePath); }

}  // namespace Lexivo::EzFile
