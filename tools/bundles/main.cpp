// Writes the encrypted bundles and the manifest that BaseFramework::AssetBundleManager reads.
//
// The source folder holds bundles.json, which gives each bundle its direct dependencies, as in
// {"ui/shop": ["ui/common"], "ui/common": []}, and for each bundle a folder of that name with its files.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "content/common/cipher.h"
#include "content/common/files.h"
#include "content/common/source.h"

namespace {

using namespace content;
using std::filesystem::path;
using Manifest = std::map<std::string, std::vector<std::string>>;

constexpr char kManifestBundle[] = "StreamingAssets";

void Check(const Manifest& manifest) {
  for (const auto& [name, dependencies] : manifest) {
    const bool staysInside = !name.empty() && path(name).is_relative() && name.find("..") == std::string::npos;
    Require(staysInside && name != kManifestBundle, "\"{}\" cannot name a bundle", name);
    for (const std::string& dependency : dependencies) {
      Require(manifest.contains(dependency), "{} depends on {}, which is not listed", name, dependency);
    }
  }
}

std::vector<BundleEntry> FilesOf(const path& folder) {
  std::vector<BundleEntry> entries;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.is_regular_file()) entries.push_back({file.path().filename(), ReadFile(file)});
  }
  Require(!entries.empty(), "{}: holds no file", folder.string());
  std::ranges::sort(entries, {}, &BundleEntry::file_name);
  return entries;
}

void WriteEncrypted(const path& file, const std::vector<BundleEntry>& entries, const std::string& key) {
  const path plain = file.string() + ".plain";
  WriteBundle(plain, entries);
  const std::string bytes = ReadFile(plain);
  std::filesystem::remove(plain);
  WriteFile(file, EncryptBytes(bytes, key));
}

void Build(const path& source, const path& output, const std::string& key) {
  const std::string listing = ReadFile(source / "bundles.json");
  const auto manifest = nlohmann::json::parse(listing).get<Manifest>();
  Check(manifest);
  for (const auto& entry : manifest) WriteEncrypted(output / entry.first, FilesOf(source / entry.first), key);
  // Last, because the build takes it as the sign that all are done.
  WriteEncrypted(output / kManifestBundle, {{"assetbundlemanifest.json", listing}}, key);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Builds encrypted bundles and their manifest");
  std::string source, output, key;
  app.add_option("source", source, "The folder of bundles.json")->required();
  app.add_option("output", output, "The folder to write to")->required();
  app.add_option("--key", key, "The content key")->required();
  CLI11_PARSE(app, argc, argv);
  try {
    Build(source, output, key);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
