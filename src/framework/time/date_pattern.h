#pragma once

#include <locale>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

// Dates as texts, by patterns such as "ddd, dd MMM yyyy HH':'mm':'ss". The fields are yyyy, yy, MMMM, MMM, MM, M, dddd,
// ddd, dd, d, HH, H, hh, h, tt, mm, m, ss, s, fff (read only after "ss.") and zzz (the local zone, as "+08:00").
// Anything else, and whatever stands in single quotes, stands for itself. `culture` names the days and months.
namespace BaseFramework::DatePattern {

// 0001-01-01 00:00:00.
inline constexpr engine::DateTime kMinDate{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

std::string Format(engine::DateTime time, std::string_view pattern,
                   const std::locale& culture = std::locale::classic());

// None unless the whole text is a real date written in exactly this pattern. One with a zone is turned to local time.
std::optional<engine::DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                           const std::locale& culture = std::locale::classic());

// Reads the common ways to write a date, with or without a time of day.
std::optional<engine::DateTime> ParseAny(std::string_view text);

}  // namespace BaseFramework::DatePattern
