#pragma once

#include <fmt/core.h>

#include <string_view>

// The ad layer's lines in the console log. They are on until the SDK is started for a release build.
namespace ADSDKv3::AdLog {

inline constexpr std::string_view TAG = "ADSDK";

bool isDebug();
void SetLog(bool debug);

// Written as it is, whatever braces it holds.
void Log(std::string_view content);

template <class First, class... Rest>
void Log(fmt::format_string<const First&, const Rest&...> content, const First& first, const Rest&... rest) {
  if (isDebug()) Log(fmt::format(content, first, rest...));
}

}  // namespace ADSDKv3::AdLog
