/*
 * Compiles a pattern with PCRE2 and walks a text from match to match, copying out the named groups
 * of each. The compiled code is shared by copies of a Regex and only read after construction,
 * while each search creates its own match data.
 */
#include "framework/text/regex.h"

// Must precede the include: it makes the unsuffixed PCRE2 names mean the 8-bit ones.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

#include <stdexcept>

#include "framework/text/unicode.h"

namespace BaseFramework {
namespace {

PCRE2_SPTR Units(const std::string& text) { return reinterpret_cast<PCRE2_SPTR>(text.c_str()); }

Regex::Groups NamedGroups(const pcre2_code* code, const std::string& subject, const PCRE2_SIZE* spans) {
  uint32_t count = 0;
  uint32_t entrySize = 0;
  PCRE2_SPTR entry = nullptr;
  pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &count);
  pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
  pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &entry);
  Regex::Groups groups;
  // Entries lie entrySize bytes apart. Group n starts at spans[2n] and ends at spans[2n + 1].
  for (; count > 0; --count, entry += entrySize) {
    // An entry is the group's number in two bytes, then its name.
    const PCRE2_SIZE* span = spans + 2 * (entry[0] << 8 | entry[1]);
    groups[reinterpret_cast<const char*>(entry + 2)] =
        span[0] == PCRE2_UNSET ? "" : subject.substr(span[0], span[1] - span[0]);
  }
  return groups;
}

}  // namespace

Regex::Regex(std::string_view pattern) {
  const std::string source(pattern);
  int error = 0;
  PCRE2_SIZE errorOffset = 0;
  code_.reset(pcre2_compile(Units(source), source.size(), PCRE2_UTF | PCRE2_UCP | PCRE2_ALT_BSUX, &error, &errorOffset,
                            nullptr),
              pcre2_code_free);
  if (!code_) throw std::invalid_argument(fmt::format("the pattern \"{}\" is malformed at {}", pattern, errorOffset));
}

std::vector<Regex::Groups> Regex::Matches(std::string_view text, size_t most) const {
  // The search skips PCRE2's own UTF check, so it relies on this repaired copy; the spans are
  // offsets into it.
  const std::string subject = Unicode::Repair(text);
  const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
      pcre2_match_data_create_from_pattern(code_.get(), nullptr), pcre2_match_data_free);
  std::vector<Groups> matches;
  PCRE2_SIZE from = 0;
  uint32_t options = PCRE2_NO_UTF_CHECK;
  // Errors, such as a match limit reached, are negative like "no match" and end the loop with the
  // matches found so far.
  while (matches.size() < most &&
         pcre2_match(code_.get(), Units(subject), subject.size(), from, options, match.get(), nullptr) > 0) {
    const PCRE2_SIZE* spans = pcre2_get_ovector_pointer(match.get());
    matches.push_back(NamedGroups(code_.get(), subject, spans));
    // For "a*" on "ba" this finds an empty match at 0, "a" at 1, an empty match at 2, then stops.
    from = spans[1];
    // An empty match must not be found again at the same place.
    options = PCRE2_NO_UTF_CHECK | (spans[0] == spans[1] ? PCRE2_NOTEMPTY_ATSTART : 0);
  }
  return matches;
}

}  // namespace BaseFramework
