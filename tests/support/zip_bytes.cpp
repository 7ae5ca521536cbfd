#include "support/zip_bytes.h"

#include <zip.h>

#include "engine/storage/files.h"
#include "support/temp_dir.h"

namespace testing_support {

std::string ZipBytes(const std::map<std::string, std::string>& files) {
  const TempDir dir;
  const std::string path = dir.path() / "bundle.zip";
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : files) {
    const auto index = zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
  }
  zip_close(zip);
  return engine::Files::Read(path).value();
}

}  // namespace testing_support
