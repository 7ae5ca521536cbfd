// Packs files into a plain bundle, each under its file name.

#include <fmt/format.h>

#include <filesystem>

#include "content/common/files.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    fmt::print(stderr, "Usage: bundle-packer BUNDLE FILE...\n");
    return 2;
  }
  try {
    std::vector<content::BundleEntry> entries;
    for (int i = 2; i < argc; ++i) {
      const std::filesystem::path file = argv[i];
      // Only the last part of the path is kept, so a/x.ogg and b/x.ogg ask for the same entry
      // name; WriteBundle then fails instead of replacing the first with the second.
      entries.push_back({file.filename(), content::ReadFile(file)});
    }
    content::WriteBundle(argv[1], entries);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
