/*
 * Reads named assets out of zip files through libzip. Opening fills an Archive, which lists its
 * entries by bare file name, and only then wraps it in a shared Bundle. Read looks a name up in
 * that list and unpacks the entry under the archive's mutex, since callers share one zip handle.
 * Stream opens the same file a second time, so that its handle does not depend on the bundle. The
 * asynchronous forms run the same functions through Background, and BundleManifest works on JSON
 * alone.
 */
#include "engine/storage/bundle.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "engine/core/background.h"
#include "engine/storage/json.h"
#include "engine/storage/package.h"

namespace engine {
namespace {

// A larger size in a bundle's table of contents can only be damage.
constexpr zip_uint64_t kMaxAssetBytes = 256 << 20;

// The file that a bundle path names.
std::optional<std::string> FileOf(std::string_view path) {
  // With the root "/opt/game/package", the path "/opt/game/package!assets/audio/sound" loses its
  // prefix and becomes "/opt/game/package/assets/audio/sound". Package::Path refuses a rest with a
  // ".." part.
  const std::string prefix = Bundle::PathOf("");
  if (!path.starts_with(prefix)) return std::nullopt;
  return Package::Path("assets/" + std::string(path.substr(prefix.size())));
}

template <class Load>
BundleRequest Start(Load load) {
  // A plain future gives its result only once; a shared one lets a request be copied and bundle()
  // be called again.
  return BundleRequest(Background::Start(std::move(load)).share());
}

}  // namespace

// An open zip and what reading it needs. It lives behind a unique_ptr and is not moved, because
// libzip reads straight from the buffer of `bytes`.
struct Bundle::Archive {
  ~Archive() {
    // This runs before the members are destroyed, so `bytes` still exists while libzip lets go of
    // it.
    if (zip) zip_discard(zip);
  }

  bool OpenBytes() {
    // The 0 leaves the buffer in our ownership; libzip does not free it.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    if (!source) return false;
    zip = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    // A successful open takes over the source; after a failed one it is still ours to free.
    if (!zip) zip_source_free(source);
    return zip != nullptr;
  }

  // Only the table of contents is read now; an asset is read from the file when it is asked for.
  bool OpenFile(const std::string& path) {
    zip = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
    // Stream opens the file again by this path.
    file = path;
    return zip != nullptr;
  }

  void ListAssets() {
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
      const char* entry = zip_get_name(zip, index, 0);
      // "sfx/click.ogg" is listed as "click". A folder entry such as "sfx/" has an empty stem and
      // is skipped, as is an entry without a name.
      const std::string asset = std::filesystem::path(entry ? entry : "").stem();
      // emplace keeps the first entry when two share a stem, such as "a/click.ogg" and
      // "b/click.wav".
      if (!asset.empty()) entries.emplace(asset, index);
    }
  }

  std::optional<std::string> Unpack(zip_uint64_t index) {
    // A zip handle must not be used by two threads at once. The entry below is declared after the
    // lock and so is closed before the lock is released.
    const std::lock_guard lock(mutex);
    zip_stat_t info;
    // The size is checked before it is used to allocate the string.
    if (zip_stat_index(zip, index, 0, &info) != 0 || info.size > kMaxAssetBytes) return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip, index, 0), &zip_fclose);
    if (!file) return std::nullopt;
    std::string asset(info.size, '\0');
    if (zip_fread(file.get(), asset.data(), asset.size()) != std::ssize(asset)) return std::nullopt;
    // The checksum is compared only by a read that finds the end.
    if (char beyond = 0; zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return asset;
  }

  std::string bytes;
  std::string file;  // Empty for one made from bytes.
  zip_t* zip = nullptr;
  std::map<std::string, zip_uint64_t, std::less<>> entries;
  std::mutex mutex;
};

Bundle::Bundle(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {}
Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::Open(std::string_view path) {
  const std::optional<std::string> file = FileOf(path);
  auto archive = std::make_unique<Archive>();
  if (!file || !archive->OpenFile(*file)) return nullptr;
  archive->ListAssets();
  return std::shared_ptr<Bundle>(new Bundle(std::move(archive)));
}

BundleRequest Bundle::OpenAsync(std::string path) {
  return Start([path = std::move(path)] { return Open(path); });
}

std::shared_ptr<Bundle> Bundle::FromMemory(std::string bytes) {
  auto archive = std::make_unique<Archive>();
  // The bytes must be in their final place before OpenBytes, which hands libzip a pointer to them.
  archive->bytes = std::move(bytes);
  if (archive->bytes.empty() || !archive->OpenBytes()) return nullptr;
  archive->ListAssets();
  return std::shared_ptr<Bundle>(new Bundle(std::move(archive)));
}

BundleRequest Bundle::FromMemoryAsync(std::string bytes) {
  return Start([bytes = std::move(bytes)]() mutable { return FromMemory(std::move(bytes)); });
}

std::string Bundle::PathOf(std::string_view name) { return Package::Root() + "!assets/" + std::string(name); }

std::vector<std::string> Bundle::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, index] : archive_->entries) names.push_back(name);
  return names;
}

std::optional<std::string> Bundle::Read(std::string_view asset) const {
  const auto entry = archive_->entries.find(asset);
  return entry == archive_->entries.end() ? std::nullopt : archive_->Unpack(entry->second);
}

// A zip file of its own, so that streams and reads on other threads never share one.
struct AssetStream::Source {
  Source() = default;
  Source(const Source&) = delete;
  ~Source() {
    // The entry belongs to the zip, so it is closed first.
    if (entry) zip_fclose(entry);
    if (zip) zip_discard(zip);
  }

  zip_t* zip = nullptr;
  zip_file_t* entry = nullptr;
  zip_int64_t size = 0;
};

AssetStream::AssetStream(std::unique_ptr<Source> source) : source_(std::move(source)) {}
AssetStream::~AssetStream() = default;

std::int64_t AssetStream::size() const { return source_->size; }

std::size_t AssetStream::Read(void* bytes, std::size_t count) {
  const zip_int64_t read = zip_fread(source_->entry, bytes, count);
  return read > 0 ? static_cast<std::size_t>(read) : 0;
}

std::int64_t AssetStream::Seek(std::int64_t offset, int whence) {
  if (zip_fseek(source_->entry, offset, whence) != 0) return -1;
  return zip_ftell(source_->entry);
}

std::unique_ptr<AssetStream> Bundle::Stream(std::string_view asset) const {
  const auto found = archive_->entries.find(asset);
  if (found == archive_->entries.end() || archive_->file.empty()) return nullptr;
  auto source = std::make_unique<AssetStream::Source>();
  // The index comes from the bundle's own list, so the file must not have changed since the bundle
  // was opened.
  source->zip = zip_open(archive_->file.c_str(), ZIP_RDONLY, nullptr);
  zip_stat_t info;
  // Only an entry stored without compression is accepted, because libzip cannot seek in a
  // compressed one. The valid bits tell whether libzip filled in the field that is tested next to
  // them.
  const bool stored = source->zip && zip_stat_index(source->zip, found->second, 0, &info) == 0 &&
                      (info.valid & ZIP_STAT_COMP_METHOD) && info.comp_method == ZIP_CM_STORE &&
                      (info.valid & ZIP_STAT_SIZE) && info.size <= kMaxAssetBytes;
  if (!stored) return nullptr;
  source->entry = zip_fopen_index(source->zip, found->second, 0);
  source->size = static_cast<zip_int64_t>(info.size);
  // When the entry did not open, the destructor of `source` closes the zip.
  return source->entry ? std::make_unique<AssetStream>(std::move(source)) : nullptr;
}

bool BundleRequest::done() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

std::optional<BundleManifest> BundleManifest::Parse(std::string_view json) {
  BundleManifest manifest;
  const bool parsed = JsonReader::Parse(json, [&](const JsonReader& bundles) {
    // The index operator makes an entry for each key, which stays empty when its value is not a
    // list. A top value that is no object gives an empty manifest, not a failure.
    for (const std::string& name : bundles.Keys()) bundles.Read(name, manifest.direct_[name]);
  });
  return parsed ? std::optional(manifest) : std::nullopt;
}

std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundle) const {
  // The list is both the queue and the record of what was seen. With a: [b, c] and b: [c, d], it
  // grows from [a] to [a, b, c] to [a, b, c, d], and the answer is [b, c, d].
  std::vector<std::string> reached = {bundle};
  for (size_t next = 0; next < reached.size(); ++next) {
    const auto direct = direct_.find(reached[next]);
    if (direct == direct_.end()) continue;
    for (const std::string& name : direct->second) {
      if (std::ranges::find(reached, name) == reached.end()) reached.push_back(name);
    }
  }
  // The bundle stood first from the start, so a cycle back to it was never added again, and
  // removing the first element is enough.
  reached.erase(reached.begin());
  return reached;
}

}  // namespace engine
