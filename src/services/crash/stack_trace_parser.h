#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Splits stack trace text, with lines such as "Grid.Reveal (int) (at src/game/grid.cpp:42)", into frames.
namespace GameSDK::Crashlytics::StackTraceParser {

// The keys "class", "method", "file" and "line", in that order, each with its text.
using ParsedFrame = std::vector<std::pair<std::string, std::string>>;

// The text under `key`; empty for a key that the frame lacks.
std::string_view ValueOf(const ParsedFrame& frame, std::string_view key);

inline const std::string FRAME_ARGS_REGEX = R"(\s?\(.*\))";
inline const std::string FRAME_REGEX_WITHOUT_FILE_INFO = R"((?<class>[^\s]+)\.(?<method>[^\s\.]+))" + FRAME_ARGS_REGEX;
inline const std::string FRAME_REGEX_WITH_FILE_INFO =
    FRAME_REGEX_WITHOUT_FILE_INFO + R"( .*[/|\\](?<file>.+):(?<line>\d+))";
inline constexpr std::string_view FILE_NAME_UNKNOWN_STRING = "<filename unknown>";
// "\r\n" is two of these around an empty line, which holds no frame.
inline constexpr std::string_view STRING_DELIMITERS = "\n\r";

// Lines that are no frame are skipped.
std::vector<ParsedFrame> ParseStackTraceString(std::string_view stackTrace);

// Where the file is not known, it is the class and the line is "0".
std::optional<ParsedFrame> ParseFrameString(const std::string& regex, std::string_view frameString);

}  // namespace GameSDK::Crashlytics::StackTraceParser
