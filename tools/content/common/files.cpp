/*
 * Reads and writes whole files, and writes zip archives through libzip. WriteBundle opens the
 * archive, AddEntry queues each entry with its settings, and the file is written on closing; a
 * failure before that discards the archive instead.
 */
#include "content/common/files.h"

#include <zip.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "content/common/source.h"

namespace content {
namespace {

// Entries carry a fixed date (2 January 2000), so that a rebuild changes no byte.
constexpr time_t kEntryTime = 946'771'200;

bool AddEntry(zip_t* archive, const BundleEntry& entry) {
  // The 0 leaves the bytes with the caller and libzip does not copy them, so the entries must live
  // until zip_close reads them.
  zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
  if (!source) return false;
  const zip_int64_t index = zip_file_add(archive, entry.file_name.c_str(), source, ZIP_FL_ENC_UTF_8);
  // A successful add hands the source to the archive; after a failed one it is still ours to free.
  if (index < 0) zip_source_free(source);
  // Sounds are compressed already. Stored as they are, music can be read from the file bit by bit as it plays.
  const bool isSound = std::filesystem::path(entry.file_name).extension() == ".ogg";
  return index >= 0 && zip_file_set_mtime(archive, index, kEntryTime, 0) == 0 &&
         (!isSound || zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0);
}

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  Require(in.is_open(), "{}: cannot be read", file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  // A bare file name has an empty parent path; making it absolute first gives a folder that can be
  // created.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  std::ofstream out(file, std::ios::binary);
  // Flushing here makes a full disk show up in the check below; in the destructor it would go
  // unnoticed.
  out << bytes << std::flush;
  Require(out.good(), "{}: cannot be written", file.string());
}

void WriteBundle(const std::filesystem::path& file, const std::vector<BundleEntry>& entries) {
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                         zip_discard);
  Require(archive != nullptr, "{}: cannot be written", file.string());
  for (const BundleEntry& entry : entries) {
    if (!AddEntry(archive.get(), entry)) {
      Fail("{}: {}: {}", file.string(), entry.file_name, zip_strerror(archive.get()));
    }
  }
  if (zip_close(archive.get()) != 0) Fail("{}: {}", file.string(), zip_strerror(archive.get()));
  static_cast<void>(archive.release());  // Closing has freed it.
}

}  // namespace content
