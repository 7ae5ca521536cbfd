#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

namespace BaseFramework {

// A regular expression over UTF-8, in Perl's syntax plus "\u4e00". Usable from any thread. A search that would take
// unreasonably long finds nothing.
class Regex {
 public:
  // The texts of one match's named groups; empty for a group that took no part.
  using Groups = std::map<std::string, std::string>;

  // Throws std::invalid_argument for a malformed pattern.
  explicit Regex(std::string_view pattern);

  bool IsMatch(std::string_view text) const { return !Matches(text, 1).empty(); }
  // From left to right, without overlaps.
  std::vector<Groups> Matches(std::string_view text, size_t most = std::string_view::npos) const;

 private:
  std::shared_ptr<pcre2_real_code_8> code_;
};

}  // namespace BaseFramework
