#include "services/crash/stack_trace_parser.h"

#include <algorithm>

#include "framework/text/parsing.h"
#include "framework/text/regex.h"

namespace GameSDK::Crashlytics::StackTraceParser {
namespace {

using BaseFramework::Regex;

// The patterns backtrack, so their cost grows steeply with a line's length. No real frame comes near this one.
constexpr size_t kLongestFrame = 2048;

std::optional<ParsedFrame> FrameOf(Regex::Groups groups) {
  if (groups["class"].empty() || groups["method"].empty()) return std::nullopt;
  const bool unknownFile = groups["file"] == FILE_NAME_UNKNOWN_STRING;
  return ParsedFrame{{"class", groups["class"]},
                     {"method", groups["method"]},
                     {"file", unknownFile || groups["file"].empty() ? groups["class"] : groups["file"]},
                     {"line", unknownFile || groups["line"].empty() ? "0" : groups["line"]}};
}

}  // namespace

std::string_view ValueOf(const ParsedFrame& frame, std::string_view key) {
  const auto entry = std::ranges::find(frame, key, &ParsedFrame::value_type::first);
  return entry == frame.end() ? std::string_view() : entry->second;
}

std::vector<ParsedFrame> ParseStackTraceString(std::string_view stackTrace) {
  const Regex withFile(FRAME_REGEX_WITH_FILE_INFO);
  const Regex withoutFile(FRAME_REGEX_WITHOUT_FILE_INFO);
  std::vector<ParsedFrame> frames;
  for (const std::string_view line : BaseFramework::Split(stackTrace, STRING_DELIMITERS)) {
    if (line.empty() || line.size() > kLongestFrame) continue;
    auto matches = withFile.Matches(line);
    if (matches.size() != 1) matches = withoutFile.Matches(line);
    if (matches.size() != 1) continue;
    if (auto frame = FrameOf(matches.front())) frames.push_back(std::move(*frame));
  }
  return frames;
}

std::optional<ParsedFrame> ParseFrameString(const std::string& regex, std::string_view frameString) {
  const auto matches = Regex(regex).Matches(frameString, 1);
  return matches.empty() ? std::nullopt : FrameOf(matches.front());
}

}  // namespace GameSDK::Crashlytics::StackTraceParser
