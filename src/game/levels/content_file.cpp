#include "game/levels/content_file.h"

#include "framework/storage/ez_file.h"

namespace Lexivo {

std::string DecryptContent(const std::string& asset) {
  try {
    return EzFile::RijndaelDecrypt(asset);
  } catch (const std::exception&) {
    return {};  // The caller reports which file it was.
  }
}

}  // namespace Lexivo
