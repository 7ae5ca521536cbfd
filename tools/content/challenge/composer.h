#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace content {

// Sets figures of the picture package on our backdrops.
class Composer {
 public:
  Composer(std::filesystem::path backdrops, const std::filesystem::path& figures);

  // One SVG document with the described pictures ("meadow sheep goat ^sunny") side by side, as squares.
  // Throws SourceError for an unknown backdrop or figure.
  std::string Strip(const std::vector<std::string>& descriptions) const;

 private:
  std::string Picture(const std::string& description) const;
  std::string Figure(const std::string& name) const;

  std::filesystem::path backdrops_;
  std::map<std::string, std::filesystem::path> figure_files_;
};

}  // namespace content
