#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace content {

// The King James text.
class Scripture {
 public:
  // Reads the output of `bible -f`: one verse a line, in canonical order.
  explicit Scripture(const std::filesystem::path& file);

  // The text of a reference as players see it: "Psalm 23:1", "1 John 4:7-8", "Song of Solomon 2:4". The verses of a
  // range are joined by spaces. Throws SourceError when there is no such verse.
  std::string Text(std::string_view reference) const;

  // How often each word occurs, by its capitals. Words that are only ever capitalised, such as names, are left out.
  std::unordered_map<std::string, int> CountWords() const;

 private:
  std::unordered_map<std::string, std::string> verses_;  // By reference.
};

}  // namespace content
