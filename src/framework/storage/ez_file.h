#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/storage/file_util.h"
#include "framework/storage/rijndael_crypt_util.h"

// Content files and plain text files. Failures of the cipher and of the file system are thrown as std::runtime_error.
// Usable from any thread.
namespace Lexivo::EzFile {

using BaseFramework::FileUtil::GetSuffix;
using BaseFramework::RijndaelCryptUtil::M_KEY;

// An empty key selects M_KEY.
std::string RijndaelEncrypt(std::string_view pString, std::string_view pKey = {});
std::string RijndaelDecrypt(std::string_view pString, std::string_view pKey = {});

void SaveText(const std::string& fileName, std::string_view text, bool useRijndea = false);
// None when the file does not exist.
std::optional<std::string> LoadText(const std::string& fileName, bool useRijndea = false);
// Does nothing when the source does not exist. `rijndael` turns a plain file into a content file.
void CopyFile(const std::string& sourcePath, const std::string& targetPath, bool rijndael = false);

bool IsFileExist(const std::string& filePath);
bool IsDirectoryExists(const std::string& filePath);
void CreateFile(const std::string& fileName, std::string_view content);
void CreateDirectory(const std::string& filePath);

// Without folder and extension.
inline std::string GetShortName(std::string_view path) { return BaseFramework::FileUtil::GetShortNameNoSuffix(path); }

}  // namespace Lexivo::EzFile
