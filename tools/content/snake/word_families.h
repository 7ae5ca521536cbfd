#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// Groups of words that could stand in each other's place in a verse.
class WordFamilies {
 public:
  explicit WordFamilies(const std::filesystem::path& file);

  // The rest of a verse word's family, with the word's capital and punctuation so that neither gives it away: "Want;"
  // gives "Fear;" and "Fall;". Throws SourceError for a word without a family.
  std::vector<std::string> LookAlikes(const std::string& verse_word) const;

 private:
  std::vector<std::vector<std::string>> families_;
};

}  // namespace content
