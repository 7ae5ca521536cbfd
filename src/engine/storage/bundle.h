#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetStream;
class BundleRequest;

// A zip file of named assets. An asset's name is its file name without folder and extension. A packaged bundle keeps
// only its table of contents in memory and reads the file as assets are asked for; one made from bytes holds them.
// Each Read unpacks one asset; what was read outlives the bundle. Usable from any thread.
class Bundle {
 public:
  // `path` is `Package::Root() + "!assets/" + name`, which PathOf builds. Null when the file is missing, is no zip
  // file, or lies outside the package.
  static std::shared_ptr<Bundle> Open(std::string_view path);
  // The same on a background thread (see Background::SetAtOnce).
  static BundleRequest OpenAsync(std::string path);
  // Null when the bytes are no zip file.
  static std::shared_ptr<Bundle> FromMemory(std::string bytes);
  static BundleRequest FromMemoryAsync(std::string bytes);

  // The path of the packaged bundle `name`, such as "audio/sound".
  static std::string PathOf(std::string_view name);

  ~Bundle();

  // Sorted.
  std::vector<std::string> Names() const;
  // The asset's bytes; none when it is missing or damaged.
  std::optional<std::string> Read(std::string_view asset) const;
  // The asset, to be read from the bundle's file bit by bit. Null when it is missing, or is compressed, or the bundle
  // was made from bytes.
  std::unique_ptr<AssetStream> Stream(std::string_view asset) const;

 private:
  struct Archive;
  explicit Bundle(std::unique_ptr<Archive> archive);

  std::unique_ptr<Archive> archive_;
};

// An asset that is read from its bundle's file as it is needed, by one thread at a time. It outlives the bundle.
class AssetStream {
 public:
  struct Source;
  explicit AssetStream(std::unique_ptr<Source> source);
  AssetStream(const AssetStream&) = delete;
  ~AssetStream();

  std::int64_t size() const;
  // Up to `count` bytes from where it stands: how many, 0 at the end or when the file fails.
  std::size_t Read(void* bytes, std::size_t count);
  // `whence` is SEEK_SET, SEEK_CUR or SEEK_END. The new position, or -1 when it cannot go there.
  std::int64_t Seek(std::int64_t offset, int whence);

 private:
  std::unique_ptr<Source> source_;
};

// A bundle on its way. In a routine:
//
//   const BundleRequest request = Bundle::OpenAsync(Bundle::PathOf("text/level"));
//   while (!request.done()) co_await NextFrame();
class BundleRequest {
 public:
  explicit BundleRequest(std::shared_future<std::shared_ptr<Bundle>> result) : result_(std::move(result)) {}

  bool done() const;
  // Null when it could not be opened. Waits if it is not done yet.
  std::shared_ptr<Bundle> bundle() const { return result_.get(); }

 private:
  std::shared_future<std::shared_ptr<Bundle>> result_;
};

// Which bundles need which others, read from JSON of the form {"ui/shop": ["ui/common"], "ui/common": []}.
class BundleManifest {
 public:
  static std::optional<BundleManifest> Parse(std::string_view json);

  // Direct and indirect dependencies, each once, the nearest first. Never holds `bundle` itself, even in a cycle.
  std::vector<std::string> AllDependencies(const std::string& bundle) const;

 private:
  std::map<std::string, std::vector<std::string>> direct_;
};

}  // namespace engine
